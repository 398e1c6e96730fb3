/*
 * Gives the tests a written trace of the hooks. Each Recorder appends its label and the hook's
 * name, such as "a.update", to a Journal that several recorders can share, so one list shows the
 * order across objects. The tests then compare the list, look up positions or count entries.
 */
#pragma once
// A component that writes every hook it gets into a shared journal.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace testing_support {

struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    // Gives the first match, or -1 if there is none. As -1 is below every real position, a "comes
    // before" check also holds when the earlier entry is absent.
    int IndexOf(const std::string& e) const {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == e) return static_cast<int>(i);
        }
        return -1;
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& x : entries) n += x == e;
        return n;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void OnCreate() override { journal_.Add(label_ + ".create"); }
    void OnEnable() override { journal_.Add(label_ + ".enable"); }
    void OnStart() override { journal_.Add(label_ + ".start"); }
    void Update() override { journal_.Add(label_ + ".update"); }
    void PhysicsUpdate() override { journal_.Add(label_ + ".physics"); }
    void LateUpdate() override { journal_.Add(label_ + ".late"); }
    void OnDisable() override { journal_.Add(label_ + ".disable"); }
    void OnDestroy() override { journal_.Add(label_ + ".destroy"); }

private:
    // Held by reference, so the journal must live as long as hooks can still reach the component.
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
