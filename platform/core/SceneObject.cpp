/*
 * Keeps an object's activity, tag, layer and components in step with its world. A change of the
 * active flag drops the cached activity of the whole subtree, compares before with after, and then
 * wakes or stops the components from the top down. Hooks run in the middle of these walks and may
 * change the tree, so the walks hold references or indexes rather than iterators.
 */
#include "SceneObject.h"

#include <ostream>

#include "World.h"

namespace engine {

ObjectLayer& ObjectLayer::operator=(int value) {
    if (value == value_) return *this;
    value_ = value;
    // A hook may add or remove components: walk what was there, by reference.
    std::vector<Ref<Component>> components;
    // A component destroyed by an earlier hook reads as null below, and one added by a hook is not
    // visited.
    for (auto& c : owner_->Components()) components.emplace_back(c.get());
    for (Ref<Component>& c : components) {
        if (Component* live = c.Get()) live->OnLayerChanged();
    }
    return *this;
}

ObjectTag& ObjectTag::operator=(const std::string& value) {
    if (value == value_) return *this;
    // The world needs both texts to move the object between lists, so the old one is saved before
    // the overwrite.
    std::string from = std::move(value_);
    value_ = value;
    owner_->world().Tagged(*owner_, from, value_);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag.Text(); }

SceneObject::SceneObject(World& world, std::string objectName)
    : Object(world.handles_), name(std::move(objectName)), world_(world), transform_(*this), serial_(++world.lastSerial_) {}

SceneObject::~SceneObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
    world_.Untagged(*this);
}

bool SceneObject::ActiveInHierarchy() const {
    if (activeCache_ < 0) {
        bool active = true;
        // Stops at the first inactive ancestor: an object whose own flag is on but whose parent's
        // is off caches 0.
        for (const Transform* t = &transform_; t && active; t = t->Parent()) active = t->sceneObject().activeSelf_;
        activeCache_ = active ? 1 : 0;
    }
    return activeCache_ == 1;
}

void SceneObject::ForgetActivity() {
    activeCache_ = -1;
    for (Transform* child : transform_.Children()) child->sceneObject().ForgetActivity();
}

void SceneObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Has to be read before the flag changes; afterwards the old state can no longer be worked
    // out.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = on;
    ForgetActivity();
    HierarchyActivityMayHaveChanged(wasActive);
}

bool SceneObject::KeptAcrossScenes() const { return world_.IsKeptAcrossScenes(*this); }

void SceneObject::HierarchyActivityMayHaveChanged(bool wasActive) {
    if (!inWorld_ || destroyed_) return;
    bool now = ActiveInHierarchy();
    if (!wasActive && now) {
        ActivateTree();
    } else if (wasActive && !now) {
        DeactivateTree();
    }
}

void SceneObject::ActivateTree() {
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Checked on each turn, because a woken component may switch the object off; the rest are
        // then left alone.
        if (!ActiveInHierarchy()) return;
        world_.Wake(*components_[i]);
    }
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : transform_.Children()) children.emplace_back(&child->sceneObject());
    for (auto& ref : children) {
        SceneObject* child = ref.Get();
        // A child whose own flag is off stays inactive, and so does everything below it.
        if (child && child->activeSelf_ && child->inWorld_ && !child->destroyed_ && child->ActiveInHierarchy()) {
            child->ActivateTree();
        }
    }
}

void SceneObject::DeactivateTree() {
    World& world = world_;
    for (size_t i = 0; i < components_.size(); ++i) world.Stop(*components_[i]);
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : transform_.Children()) children.emplace_back(&child->sceneObject());
    for (auto& ref : children) {
        SceneObject* child = ref.Get();
        // A child with its own flag off was inactive already, so its subtree has nothing to stop.
        if (child && child->activeSelf_ && child->inWorld_) child->DeactivateTree();
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.TakeSlot(world_.handles_);
    c.owner_ = this;
    // Sorts by object creation, then by order of attachment: the second component of object 3 gets
    // 3 * 16777216 + 1 = 50331649. The mask keeps the counter out of the serial's bits.
    c.order_ = (serial_ << 24) | (nextComponent_++ & 0xffffff);
    components_.push_back(std::move(component));
    World& world = world_;
    world.AddToTypeList(c);
    // Comes last, so that a hook run from here already finds the component on its object and in
    // the world's type list.
    if (inWorld_ && !destroyed_ && ActiveInHierarchy()) world.Wake(c);
    return c;
}

void SceneObject::DestroyComponent(Component& component) { world_.Destroy(component); }

}  // namespace engine
