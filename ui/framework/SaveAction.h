#pragma once
// A player action that pays and grants: its changes to the progress are written as one store
// transaction, all or nothing, and the screen says the action succeeded only once the disk
// has it.
#include <functional>

namespace engine {
class Component;
class World;
}

namespace game {

// Runs `changes` inside one store transaction. When it cannot be written nothing changed: the
// player is told "保存失败!" / "Could not save!" and false comes back. Otherwise `whenSaved`
// runs once the change is safe against a power cut: at once when it already is, else in a later
// frame, as a sequence of `owner` (so not at all should owner go first; the change is kept all
// the same). With no owner the world's lasting object (`PanelHost::keeper`, the bridge receiver) waits: then
// `whenSaved` must not hold on to a panel. Should the disk refuse the change after all, the
// player is told it could not be saved and `whenLost` runs instead (the change is in this run's
// values and survives a crash, but a power cut may take it).
bool SaveAction(engine::World& world, engine::Component* owner, const std::function<void()>& changes,
                std::function<void()> whenSaved = {}, std::function<void()> whenLost = {});

// The message of a change that could not be saved, in the current language, to the world's host.
void TellCouldNotSave(engine::World& world);

}  // namespace game
