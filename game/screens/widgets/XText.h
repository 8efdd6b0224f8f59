// A text wrapper that remembers the value it shows.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace UI {

// Shows a value in an engine label and keeps it for reading back.
class XText : public engine::Component {
 public:
  engine::Label* _text = nullptr;  // the label (set in the scene; defaults to the one on the object)

  // The value shown.
  const std::string& Value() const { return _value; }
  void SetValue(const std::string& value);
  // The label's colour.
  void SetColor(engine::Color color);

  void Awake() override;

 private:
  std::string _value;
};

}  // namespace UI
