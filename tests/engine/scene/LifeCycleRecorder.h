// A component that writes every life-cycle call into a shared list, "name:Call".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace enginetest {

class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  // Runs inside Update, once per call (tests change the tree from there).
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;

  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    Write("Update");
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override {
    Write("OnDestroy");
    if (onDestroy) onDestroy();
  }
  void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

 private:
  void Write(const char* call) { log_->push_back(name_ + ":" + call); }
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace enginetest
