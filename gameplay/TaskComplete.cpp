/*
 * Decides, level by level, what a machine entering the checkpoint zone sets off. OnTriggerEnter
 * picks the branch from the level and the tag of the body; some branches raise the manager's
 * TaskComplete flag, at once or later, while the relay levels 7 and 10 call for the next machine
 * and move the zone on. Loop keeps the fade running in Update. CheckLevel remembers progress
 * between entries: the first visit done on level 7, a loaded arrival on level 8.
 */
#include "TaskComplete.h"

#include "GameMangere.h"
#include "LevelMangere.h"
#include "machines/DumperToolWorking.h"
#include "machines/GameController.h"
#include "machines/LoadingCement.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/PlayLevel.h"

namespace game {

namespace {

// The machine a collider belongs to: the object of its rigid body, or its own.
engine::SceneObject& BodyObject(engine::Collider& collider) {
    // A machine can touch the zone with a collider on a child object, while the tag tests and the
    // freezing need the object that holds the body.
    engine::RigidBody* body = collider.AttachedRigidBody();
    return body ? body->sceneObject() : collider.sceneObject();
}

void Freeze(engine::SceneObject& body) {
    // A kinematic body no longer answers to forces, so the machine stays where it is, and
    // MachineRecovery leaves it alone too.
    if (auto* rigid = body.GetComponent<engine::RigidBody>()) rigid->SetKinematic(true);
}

void SwitchOff(engine::SceneObject& body) {
    if (auto* vehicle = body.GetComponent<engine::VehicleController>()) vehicle->SetEnabled(false);
}

// Called after the next machine has been asked for or the "Player" tag has been handed back, so
// that the cameras look for their target afresh at that point.
void RetargetCamera(engine::World& world) {
    for (auto* camera : world.FindAllComponents<engine::FollowCamera>()) camera->Retarget();
}

void RaiseTask(engine::World& world) {
    if (GameMangere* manager = GameMangere::instance.In(world)) manager->TaskComplete = true;
}

bool DumperLoaded(engine::World& world) {
    DumperToolWorking* bed = DumperToolWorking::instance.In(world);
    return bed && bed->Loaded();
}

}  // namespace

void TaskComplete::OnStart() {
    instance.Set(world(), this);
    num = 0.0f;
    Loop = false;
    CheckLevel = false;
    engine::World& world = sceneObject().world();
    Blackimage = world.FindWithTag("Blackimage");
    BlackScreen = Blackimage ? Blackimage->GetComponent<engine::Picture>() : nullptr;
    if (PlayLevel(world) == 3) {
        BulldozerWheel = world.FindWithTag("wheel_bL");
        Worker = world.FindWithTag("walkingman");
        // Looked up first and then hidden; the stored reference lets FadeStep show the worker when
        // the fade is over.
        engine::SetActive(Worker, false);
    }
    MiniMap = world.FindWithTag("minimap");
}

void TaskComplete::StartFade(engine::SceneObject& body) {
    Loop = true;
    tempColor.a = 0.0f;
    num = 0.0f;
    engine::SetActive(Blackimage, true);
    // The machine gives up its tag, so lookups of "Player" no longer find it and its further
    // entries count for nothing here.
    body.tag = "Untagged";
}

void TaskComplete::Update() { FadeStep(); }

void TaskComplete::FadeStep() {
    int level = PlayLevel(world());
    if (!Loop || (level != 3 && level != 7 && level != 10)) return;
    if (num <= 1.0f) {
        // num doubles as the alpha and grows by game seconds: the fade takes about one second and
        // stands still while game time is frozen.
        num += world().time().DeltaTime();
        if (engine::Picture* black = BlackScreen.Get()) black->color = glm::vec4(tempColor.r, tempColor.g, tempColor.b, num);
    }
    if (Loop && num >= 1.0f) {
        engine::SetActive(Blackimage, false);
        if (level == 3) {
            engine::SetActive(BulldozerWheel, false);
            engine::SetActive(Worker, true);
            // Level 3 is not done on entry: after the fade of about 1 s this waits 5 s more before
            // it raises the flag.
            StartSequence(Some_Wait());
        }
        // Ends the fade, so the steps above run once for each time Loop is set.
        Loop = false;
    }
}

void TaskComplete::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& body = BodyObject(other);
    int level = PlayLevel(world());
    GameMangere* manager = GameMangere::instance.In(world());

    if (level == 3 && body.HasTag("Player")) {
        Loop = true;
        Freeze(body);
        if (manager) {
            engine::SetActive(manager->BulldozerTool, false);
            engine::SetActive(manager->ButtonControl, false);
        }
    }
    if (level == 5 && body.HasTag("Player")) {
        RaiseTask(world());
        engine::Log::Error(body.tag);
    }
    if (level == 7) {
        // First visit on level 7: the machine stops, loses its tag and makes way for the next one.
        if (body.HasTag("Player") && !CheckLevel) {
            Loop = true;
            if (GameController* drive = GameController::instance.In(world())) drive->BreakPressed();
            if (manager) engine::SetActive(manager->ExxcavatorAllTools, false);
            body.tag = "Untagged";
            // Remembered here because the tag is gone; the second visit hands the tag back through
            // this reference.
            TempExxcavator = &body;
            StartSequence(Some_WaitForSpwn());
        }
        // Second visit, by the next machine. The same entry cannot run both blocks: the first
        // takes the tag away, and CheckLevel turns true only after that sequence's wait.
        if (body.HasTag("Player") && CheckLevel) {
            StartFade(body);
            if (manager) {
                engine::SetActive(manager->ExxcavatorAllTools, true);
                engine::SetActive(manager->ButtonControl, false);
            }
            Freeze(body);
            SwitchOff(body);
            if (LoadingCement* loading = LoadingCement::instance.In(world())) {
                engine::SetActive(loading->UpperCollider, true);
            }
            StartSequence(Some_WaitForSpwn());
        }
    }
    if (level == 8 && body.HasTag("Player") && DumperLoaded(world())) {
        // Arriving with a load only arms the check. OnTriggerStay raises the flag once the bed is
        // no longer loaded while the dumper is still in the zone.
        CheckLevel = true;
        if (manager) engine::SetActive(manager->DumperTool, true);
    }
    if (level == 10 && body.HasTag("Player")) {
        LevelMangere* setup = LevelMangere::instance.In(world());
        // A missing LevelMangere counts as 0 and takes the last branch. From 3 on an entry
        // completes the level; below that the machine is retired and ForSpwn calls for the next.
        int n = setup ? setup->Number : 0;
        if (n >= 3) {
            RaiseTask(world());
            engine::Log::Error("Number3");
        } else if (n == 2) {
            Freeze(body);
            StartFade(body);
            StartSequence(ForSpwn());
            engine::Log::Error("Number2");
        } else {
            StartFade(body);
            Freeze(body);
            SwitchOff(body);
            engine::Log::Error("Number013");
            StartSequence(ForSpwn());
        }
    }
    // Whatever enters, in every level (the next machine of a relay brings it back).
    engine::SetActive(MiniMap, false);
}

void TaskComplete::OnTriggerStay(engine::Collider& other) {
    // CheckLevel keeps a dumper that came in empty from completing the level: it must have entered
    // loaded first.
    if (PlayLevel(world()) != 8 || !CheckLevel) return;
    if (BodyObject(other).HasTag("Player") && !DumperLoaded(world())) RaiseTask(world());
}

void TaskComplete::Advance() {
    engine::SceneObject* next = NextPosition.Get();
    if (!next) {
        engine::Log::Error("the checkpoint zone has no next position: it stays where it is");
        return;
    }
    // The zone object itself moves, so its children, which draw the marker, go along; its rotation
    // stays as it was.
    transform().SetPosition(next->transform().Position());
}

engine::Task TaskComplete::Some_Wait() {
    co_await engine::WaitSeconds(5.0f);
    RaiseTask(world());
}

engine::Task TaskComplete::Some_WaitForSpwn() {
    // CheckLevel picks the half to run when the sequence starts: false calls for the next machine,
    // true closes the relay.
    if (!CheckLevel) {
        co_await engine::WaitSeconds(0.8f);
        if (LevelMangere* setup = LevelMangere::instance.In(world())) setup->Dumper_Truck_Spwn();
        RetargetCamera(world());
        Advance();
        // From here on a "Player" entering counts as the second visit, at the zone's new place.
        CheckLevel = true;
        co_return;
    }
    // The marker is drawn by the zone's children: all of it goes.
    for (auto* marker : sceneObject().GetComponentsInChildren<engine::MeshRenderer>()) marker->SetEnabled(false);
    co_await engine::WaitSeconds(1.0f);
    // The second machine dropped the tag in StartFade, so the first can take it back. This has to
    // precede the camera call below.
    if (engine::SceneObject* excavator = TempExxcavator.Get()) excavator->tag = "Player";
    RetargetCamera(world());
    engine::SetActive(MiniMap, true);  // back with the excavator, as with every next machine
    co_await engine::WaitSeconds(2.0f);
    // Comes last, as switching the object off may also stop the sequence running on it.
    sceneObject().SetActive(false);
}

engine::Task TaskComplete::ForSpwn() {
    // Shorter than the fade of about 1 s that StartFade began, so the change of machine happens
    // while the screen is still darkening.
    co_await engine::WaitSeconds(0.8f);
    if (LevelMangere* setup = LevelMangere::instance.In(world())) setup->Dumper_Truck_Spwn();
    RetargetCamera(world());
    Advance();
}

}  // namespace game
