/*
 * Assembles an excavator whose arm and door are moved by animation clips instead of by physics.
 * The builder loads the model, puts hinge nodes above the joints that move, and hands the treads,
 * wheels and animator to the script. The clips find their hinges by name, so a name used in a
 * track must match the node made for it. Boom, stick and bucket each have a layer of their own,
 * and the stick and bucket layers wait for the integer parameter named by the end event of the
 * part before them.
 */
#include "ShowcaseExcavator.h"

#include <memory>
#include <string>

#include "Excavator.h"
#include "content/MachineParts.h"
#include "content/models/ExcavatorLook.h"
#include "content/models/MachineModel.h"
#include "machines/ExcavatorScript.h"
#include "machines/ResetSpeed.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace content {

namespace {

using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::SceneObject;

// Positive pitch dips what points along +z, so the boom going from 22 to -20 degrees rises.
glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// A hinge of the model's own axes where a node sits; the node rides on it unchanged.
SceneObject& Hinge(SceneObject& node, const std::string& name) {
    // The hinge is created beside the node under the same parent and given only a position, so it
    // turns about the parent's axes. Reparenting with the pose kept leaves the node's own rotation
    // intact below it, which makes clip angles offsets from the model's rest pose.
    SceneObject& hinge = node.world().CreateObject(name, node.transform().Parent());
    hinge.transform().SetLocalPosition(node.transform().LocalPosition());
    node.transform().SetParent(&hinge.transform(), true);
    return hinge;
}

// A part swinging from `from` to `to` degrees over the clip, holding itself where it ends.
AnimatorState Opening(const std::string& name, const std::string& part, float from, float to, float length,
                      const std::string& speed, const std::string& event) {
    AnimatorState s{name, {}, 1.0f, speed, {}};
    s.clip.length = length;
    s.clip.tracks = {{part, {{0.0f, Pitch(from)}, {length, Pitch(to)}}, {}}};
    // The event fires on the clip's last moment and carries 1, the value the next layer's
    // transition compares with.
    s.clip.events = {{length, event, 1}};
    return s;
}

// A single key holds the pose, and the empty speed name ties the state to no parameter.
AnimatorState Still(const std::string& name, const std::string& part, glm::quat pose) {
    AnimatorState s{name, {}, 1.0f, "", {}};
    s.clip.tracks = {{part, {{0.0f, pose}}, {}}};
    return s;
}

// The arm folds for the road and opens boom first, then stick, then bucket: each clip runs at
// its speed parameter (10 × its length in seconds) and its end event stops it there.
std::shared_ptr<engine::AnimatorController> ShowcaseAnimation() {
    auto c = std::make_shared<engine::AnimatorController>();
    // At speed 10 the stick's clip of length 15 takes 1.5 s and the bucket's of 12 takes 1.2 s.
    // The boom's speed starts at 0 and its folded state has no transition, so its opening has to
    // be started from outside this controller.
    c->floats = {{"BigArmSpeed", 0.0f}, {"SmallArmSpeed", 10.0f}, {"ShovelSpeed", 10.0f}};
    c->ints = {{"BigArmPosition", 0}, {"SmallArmPosition", 0}, {"ShovelPosition", 0}};
    c->bools = {{"DoorOpen", false}};
    AnimatorState boomFolded = Still("BigFolded", "BoomHinge", Pitch(22));
    AnimatorState stickFolded = Still("SmallFolded", "StickHinge", Pitch(-50));
    stickFolded.transitions = {{"SmallOpen", {{AnimatorCondition::Mode::Equals, "BigArmPosition", 1}}}};
    AnimatorState bucketFolded = Still("ShovelFolded", "BucketHinge", Pitch(70));
    bucketFolded.transitions = {{"ShovelOpen", {{AnimatorCondition::Mode::Equals, "SmallArmPosition", 1}}}};
    AnimatorState shut = Still("DoorShut", "DoorHinge", Yaw(0));
    shut.transitions = {{"DoorOpening", {{AnimatorCondition::Mode::If, "DoorOpen"}}}};
    AnimatorState opening{"DoorOpening", {}, 1.0f, "", {{"DoorClosing", {{AnimatorCondition::Mode::IfNot, "DoorOpen"}}}}};
    opening.clip.length = 0.8f;
    // The door hangs towards -z from its hinge, so a negative yaw swings it out to +x: at -80
    // degrees the panel's centre, 0.34 m from the hinge, stands about 0.33 m outwards.
    opening.clip.tracks = {{"DoorHinge", {{0.0f, Yaw(0)}, {0.8f, Yaw(-80)}}, {}}};
    AnimatorState closing{"DoorClosing", {}, 1.0f, "", {{"DoorOpening", {{AnimatorCondition::Mode::If, "DoorOpen"}}}}};
    closing.clip.length = 0.8f;
    closing.clip.tracks = {{"DoorHinge", {{0.0f, Yaw(-80)}, {0.8f, Yaw(0)}}, {}}};
    c->layers = {
        {"BigArm", {boomFolded, Opening("BigOpen", "BoomHinge", 22, -20, 20, "BigArmSpeed", "BigArmPosition")}},
        {"SmallArm", {stickFolded, Opening("SmallOpen", "StickHinge", -50, 15, 15, "SmallArmSpeed", "SmallArmPosition")}},
        {"Shovel", {bucketFolded, Opening("ShovelOpen", "BucketHinge", 70, -15, 12, "ShovelSpeed", "ShovelPosition")}},
        {"Door", {shut, opening, closing}},
    };
    return c;
}

void BuildShowcaseExcavator(SceneObject& root) {
    MachineModel model(root, ExcavatorModel());
    auto* script = root.AddComponent<game::ExcavatorScript>();

    // Each belt wears a material of its own over the model's, so the two can scroll apart.
    const char* picture = ExcavatorTrackPicture(root.world());
    // Left is the +x side, and the sign of x picks the material, the name and the script's field
    // together.
    for (float x : {1.05f, -1.05f}) {
        auto tread = engine::Material::Make(glm::vec4(1.0f), x > 0 ? "ShowcaseTreadL" : "ShowcaseTreadR");
        tread->texture = picture;
        tread->textureScale = {1.0f, 4.0f};
        SceneObject& belt = root.world().CreateObject(x > 0 ? "TreadsL" : "TreadsR", &root.transform());
        // Centred at 0.55 with a height of 1.02, the belt spans 0.04 to 1.06 above the root.
        belt.transform().SetLocalPosition({x, 0.55f, 0.0f});
        belt.transform().SetLocalScale({0.64f, 1.02f, 3.64f});
        belt.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(), tread);
        (x > 0 ? script->TreadsL : script->TreadsR) = &belt;
        (x > 0 ? script->leftTread : script->rightTread) = &Empty(x > 0 ? "leftTread" : "rightTread", &root.transform(), {x, 0, 0});
    }
    // The wheels spin about their axle, the carrier's forward.
    const char* wheels[4][2] = {{"wheel_fL", "WheelFrontLeft"}, {"wheel_fR", "WheelFrontRight"},
                                {"wheel_bL", "WheelBackLeft"}, {"wheel_bR", "WheelBackRight"}};
    engine::Ref<SceneObject>* slots[4] = {&script->WheelFrontLeft, &script->WheelFrontRight, &script->WheelBackLeft,
                                          &script->WheelBackRight};
    // Both tables must keep the same order, since one index picks the joint and the script's slot.
    for (int i = 0; i < 4; ++i) {
        SceneObject& carrier = Hinge(model.Joint(wheels[i][0]), wheels[i][1]);
        // A yaw of 90 turns the carrier's forward from +z to +x, along the axle. The -90 on the
        // wheel below cancels it, so the wheel looks unturned while a spin about the carrier's
        // forward rolls it.
        carrier.transform().SetLocalRotation(Yaw(90));
        model.Joint(wheels[i][0]).transform().SetLocalRotation(Yaw(-90));
        *slots[i] = &carrier;
    }
    // The rams take their length from the distance between their ends now, so this must run while
    // the arm is still in its rest pose, before any clip folds it.
    RigArmRams(model);
    Hinge(model.Joint("Boom"), "BoomHinge");
    Hinge(model.Joint("Stick"), "StickHinge");
    Hinge(model.Joint("Bucket"), "BucketHinge");
    // The cab door on the cab's outer side, hinged at its front edge.
    SceneObject& door = Empty("DoorHinge", &model.Joint("Turntable").transform(), {1.15f, 0.95f, 1.05f});
    // The panel is 0.66 deep and centred 0.34 behind the hinge, so it reaches from 0.01 to 0.67
    // behind it and turns about its front edge.
    Part("Door", &door.transform(), engine::Mesh::Box(), glm::vec4(0.30f, 0.45f, 0.55f, 1.0f), {0.0f, 0.0f, -0.34f},
         {0.05f, 1.05f, 0.66f});
    // Near the free rear edge; it reaches 0.06 out, past the panel's face at 0.025.
    Part("DoorHandle", &door.transform(), engine::Mesh::Box(), glm::vec4(0.12f, 0.12f, 0.12f, 1.0f), {0.04f, 0.0f, -0.58f},
         {0.04f, 0.06f, 0.14f});

    // Added once the three arm hinges and the door hinge exist, as the clips' tracks name all
    // four.
    auto* animator = root.AddComponent<engine::Animator>(ShowcaseAnimation());
    script->anim = animator;
    root.AddComponent<game::ResetSpeed>()->excav = script;
}

}  // namespace

// Hands over the builder function, not a built machine; the root it fills comes from whoever uses
// the template.
engine::Template ShowcaseExcavatorTemplate() { return engine::Template{"ShowcaseExcavator", BuildShowcaseExcavator}; }

}  // namespace content
