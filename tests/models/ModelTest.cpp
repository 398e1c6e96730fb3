// The shipped models and the loader: every node the game moves is there, axes and faces come
// out the game's way round, and a broken or missing file or node is a clear line, not a crash.
#include <fstream>

#include <gtest/gtest.h>

#include "content/models/MachineModel.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Model;

class ModelTest : public testing_support::TestWorld {};

TEST_F(ModelTest, EveryMachineModelCarriesEveryNodeItsMachineMovesAndEveryPictureItScrolls) {
    for (const content::ModelParts* spec : content::MachineModels()) {
        SCOPED_TRACE(spec->path);
        auto model = Model::Load(spec->path);
        ASSERT_TRUE(model) << "the file is missing or unreadable";
        for (const std::string& joint : spec->joints) EXPECT_TRUE(model->HasNode(joint)) << "no node " << joint;
        // A copy gives each of those nodes as a scene object.
        engine::SceneObject& root = world().CreateObject("Machine");
        content::MachineModel copy(root, *spec);
        for (const std::string& joint : spec->joints) EXPECT_NE(copy.Joint(joint).transform().Parent(), &root.transform());
        for (const std::string& material : spec->scrolled) {
            auto scrolled = copy.MaterialNamed(material);
            ASSERT_TRUE(scrolled) << "no material " << material;
            EXPECT_FALSE(scrolled->texture.empty()) << material << " has no picture to scroll";
        }
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "model"));
}

TEST_F(ModelTest, AJointTheModelLacksIsAnErrorNamingModelAndNodeAndTheMachineGetsAStandIn) {
    engine::SceneObject& root = world().CreateObject("Cone");
    content::MachineModel copy(root, content::ModelParts{"models/cone.glb", {}});
    engine::SceneObject& blade = copy.Joint("Blade");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "model models/cone.glb has no node \"Blade\""));
    EXPECT_EQ(blade.name, "Blade");
    EXPECT_EQ(blade.transform().Parent(), &root.transform());
}

TEST_F(ModelTest, ModelsComeOutWithTheGameAxesAndFacesOutwards) {
    auto dozer = Model::Load("models/bulldozer.glb");
    ASSERT_TRUE(dozer);
    engine::SceneObject& root = world().CreateObject("Dozer");
    content::MachineModel copy(root, content::BulldozerModel());
    struct Place {
        const char* node;
        float x;  // sign only: left of the machine is -x
        float z;  // front is +z
    };
    for (const Place& p : {Place{"wheel_fL", -1, 1}, Place{"wheel_bR", 1, -1}, Place{"BladeRamL", -1, 1}, Place{"Blade", 0, 1}}) {
        SCOPED_TRACE(p.node);
        glm::vec3 at = copy.Joint(p.node).transform().Position();
        if (p.x != 0) {
            EXPECT_GT(at.x * p.x, 0.3f);
        }
        EXPECT_GT(at.z * p.z, 0.5f);
    }
    // A closed shape's triangles face the way its vertex normals point.
    for (const Model::Node& n : dozer->nodes) {
        if (!n.mesh) continue;
        const engine::Mesh& m = *n.mesh;
        int agree = 0, total = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
            glm::vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) < 1e-6f) continue;
            ++total;
            if (glm::dot(face, m.normals[m.indices[i]]) > 0) ++agree;
        }
        EXPECT_GT(agree, total * 95 / 100) << n.name;
    }
}

TEST_F(ModelTest, AFileThatIsMissingOrBrokenIsALogLineAndNoModel) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        const char* contents;  // null: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"missing.glb", nullptr, "is missing"},
        {"noise.glb", "not a model at all", "cannot be read"},
        {"noise.gltf", "{ \"asset\": ", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        std::string file = dir.Path() + "/" + c.name;
        if (c.contents) std::ofstream(file) << c.contents;
        auto model = c.contents ? Model::ReadFile(file, c.name) : Model::Load(std::string("models/") + c.name);
        EXPECT_FALSE(model);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(ModelTest, APrimitiveWhoseDataRunsPastItsBufferIsLeftOutAndTheRestLoads) {
    testing_support::TempDir dir;
    // One triangle whose positions claim three times more data than the buffer holds.
    const char* gltf = R"({
      "asset": {"version": "2.0"},
      "scene": 0, "scenes": [{"nodes": [0, 1]}],
      "nodes": [{"name": "Broken", "mesh": 0}, {"name": "Joint", "translation": [1, 2, 3]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 9, "type": "VEC3",
                     "min": [0, 0, 0], "max": [1, 1, 0]}],
      "bufferViews": [{"buffer": 0, "byteLength": 36}],
      "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]
    })";
    std::string file = dir.Path() + "/broken.gltf";
    std::ofstream(file) << gltf;
    auto model = Model::ReadFile(file, "broken.gltf");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes.size(), 2u);
    EXPECT_FALSE(model->nodes[0].mesh);
    EXPECT_EQ(model->nodes[1].position, glm::vec3(-1, 2, 3));  // mirrored in x
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Broken"));
}

}  // namespace
