#pragma once
// A process killed in the middle of its work, as a crash or a power cut stops the game: the
// child runs `work`, reporting each step it has finished by number through `report`; the
// parent kills it (SIGKILL) once `killAfter` steps are reported.
#include <functional>

namespace testing_support {

struct KilledChild {
    int acknowledged = 0;  // the last step the child reported, those still in the pipe included
    bool killed = false;   // false when the child ended by itself before the kill
};

// `work` gets `report(step)`; it ends the child with 0 when it returns. A failed report ends
// the child with 3.
KilledChild KillAfter(int killAfter, const std::function<void(const std::function<void(int)>& report)>& work);

}  // namespace testing_support
