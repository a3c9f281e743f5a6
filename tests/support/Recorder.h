#pragma once
// Recorder: a component that writes each lifecycle hook it receives into a shared list, so a
// test can compare the order of events with the documented one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace test {

class Recorder : public engine::Component {
public:
    std::vector<std::string>* events = nullptr;
    std::string label;

    Recorder(std::vector<std::string>& log, std::string name)
        : events(&log), label(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start@" + std::to_string(engine::Time::frameCount)); }
    void Update() override { Note("Update@" + std::to_string(engine::Time::frameCount)); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) { events->push_back(label + "." + hook); }
};

}  // namespace test
