// A label shown from a text key or a value, optionally in capitals.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace UI {

// Shows the text of a key (translated when created, when the key is set) or a plain value, in
// capitals when asked.
class XLabel : public engine::Component {
 public:
  engine::Label* _text = nullptr;  // the label (set in the scene; defaults to the one on the object)
  std::string _key;                // text key shown when created (empty: none)
  bool _isUpcase = false;          // show everything in capitals

  // Sets the key and shows its text.
  void SetKey(const std::string& key);
  // Shows a value.
  void SetValue(const std::string& value);
  // The text shown now (after upper-casing).
  const std::string& Value() const { return _value; }
  // The label's colour.
  void SetColor(engine::Color color);
  // The engine label.
  engine::Label* Text() const { return _text; }
  // Width and height the shown text needs, in canvas units (0 without a label).
  float PreferredWidth() const;
  float PreferredHeight() const;

  void Awake() override;

 private:
  void show(const std::string& text);

  std::string _value;
};

}  // namespace UI
