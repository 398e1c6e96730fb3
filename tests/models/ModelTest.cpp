// The shipped models and the loader: every node the game moves is there, axes and faces come
// out the game's way round, and a broken or missing file or node is a clear line, not a crash.
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/models/MachineModel.h"
#include "platform/core/World.h"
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
        auto model = Model::Load(world(), spec->path);
        ASSERT_TRUE(model) << "the file is missing or unreadable";
        // EXPECT rather than ASSERT, so one run names every joint that a model lacks instead of
        // stopping at the first.
        for (const std::string& joint : spec->joints) EXPECT_TRUE(model->HasNode(joint)) << "no node " << joint;
        // A copy gives each of those nodes as a scene object.
        engine::SceneObject& root = world().CreateObject("Machine");
        content::MachineModel copy(root, *spec);
        // A joint missing from the model is replaced by an object placed directly under the root,
        // as the next test shows. A parent other than the root therefore tells that the joint came
        // from the model's own tree.
        for (const std::string& joint : spec->joints) EXPECT_NE(copy.Joint(joint).transform().Parent(), &root.transform());
        for (const std::string& material : spec->scrolled) {
            auto scrolled = copy.MaterialNamed(material);
            ASSERT_TRUE(scrolled) << "no material " << material;
            EXPECT_FALSE(scrolled->texture.empty()) << material << " has no picture to scroll";
        }
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "model"));
}

// The part list is empty, so building the copy asks for no joints; the error comes from the Joint
// call. The caller still gets a usable object with the requested name, which is why Joint can
// return a reference.
TEST_F(ModelTest, AJointTheModelLacksIsAnErrorNamingModelAndNodeAndTheMachineGetsAStandIn) {
    engine::SceneObject& root = world().CreateObject("Cone");
    content::MachineModel copy(root, content::ModelParts{"models/cone.glb", {}});
    engine::SceneObject& blade = copy.Joint("Blade");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "model models/cone.glb has no node \"Blade\""));
    EXPECT_EQ(blade.name, "Blade");
    EXPECT_EQ(blade.transform().Parent(), &root.transform());
}

TEST_F(ModelTest, ModelsComeOutWithTheGameAxesAndFacesOutwards) {
    auto dozer = Model::Load(world(), "models/bulldozer.glb");
    ASSERT_TRUE(dozer);
    engine::SceneObject& root = world().CreateObject("Dozer");
    content::MachineModel copy(root, content::BulldozerModel());
    struct Place {
        const char* node;
        float x;  // sign only: left of the machine is -x
        float z;  // front is +z
    };
    // The expected values are signs, so multiplying by them folds both sides into one check: a
    // left wheel at x = -0.5 gives -0.5 * -1 = 0.5, which passes 0.3. Blade has x = 0 and is
    // checked for its front position only.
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
        // Written as i + 2 < size because the size is unsigned: size - 2 would wrap to a huge
        // number for an empty index list. An incomplete triangle at the end is passed over too.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise,
            // and its length is twice the triangle's area. Triangles with almost no area have no
            // reliable direction, so they are left out of total as well.
            glm::vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) < 1e-6f) continue;
            ++total;
            if (glm::dot(face, m.normals[m.indices[i]]) > 0) ++agree;
        }
        // With 200 triangles more than 190 have to agree. The comparison is strict, so a mesh with
        // no measurable triangle fails too, as 0 is not greater than 0.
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
        // The log is emptied for each case, so a line from the case before cannot satisfy this
        // one.
        log->Clear();
        std::string file = dir.Path() + "/" + c.name;
        // The stream is a temporary that closes at the end of the statement, so the contents are
        // on disk before ReadFile opens the file.
        if (c.contents) std::ofstream(file) << c.contents;
        // The case without contents goes through Load and the world's resources; the others are
        // read straight from the temporary folder. The repeat check further down depends on this,
        // since it needs missing.glb to have been asked for through Load already.
        auto model = c.contents ? Model::ReadFile(file, c.name) : Model::Load(world(), std::string("models/") + c.name);
        EXPECT_FALSE(model);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }
    std::filesystem::create_directory(dir.File("folder.glb"));
    EXPECT_FALSE(Model::ReadFile(dir.File("folder.glb"), "folder.glb"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "folder.glb is a folder"));
    // A level asks for a missing model once for each of its copies: the log says it once.
    log->Clear();
    for (int copy = 0; copy < 85; ++copy) EXPECT_FALSE(Model::Load(world(), "models/missing.glb"));
    EXPECT_EQ(log->Count("is missing"), 0u) << "said already above";
    // Clearing the resources also forgets that the missing file was reported, so the next 85 loads
    // must give exactly one line: not 0, and not 85.
    world().resources().Clear();
    for (int copy = 0; copy < 85; ++copy) Model::Load(world(), "models/missing.glb");
    EXPECT_EQ(log->Count("is missing"), 1u);
}

// Nine VEC3 floats need 9 * 12 = 108 bytes, but the view and the buffer hold 36. Only the mesh of
// the first node may be lost: both nodes must stay, in file order, because the checks find them by
// index.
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


using nlohmann::json;

// Appends the lowest byte first, the order a .glb uses, whatever the byte order of the machine
// running the test. 36 becomes the bytes 0x24, 0, 0, 0.
void Put32(std::string& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

// A .glb from its record's text and its binary chunk, padded as the format wants.
std::string Glb(std::string text, std::string bin) {
    while (text.size() % 4) text += ' ';
    while (bin.size() % 4) bin += '\0';
    std::string out = "glTF";
    Put32(out, 2);
    // The total covers the 12-byte file header and an 8-byte header in front of each chunk. A text
    // of 400 bytes with a 36-byte chunk gives 12 + 8 + 400 + 8 + 36 = 464. It is computed after
    // the padding, so the padding is counted.
    Put32(out, static_cast<uint32_t>(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
    Put32(out, static_cast<uint32_t>(text.size()));
    out += "JSON" + text;
    if (!bin.empty()) {
        Put32(out, static_cast<uint32_t>(bin.size()));
        // The length of 4 is passed explicitly, because the constructor without it would stop at
        // the zero byte and write a chunk type one byte short.
        out += std::string("BIN\0", 4) + bin;
    }
    return out;
}

// Copies the values' bytes one after another with no gaps, in the byte order of the machine
// running the test. glTF data is little-endian, so the result fits the format on a little-endian
// machine. T has to be a plain number type.
template <class T>
std::string Raw(std::initializer_list<T> values) {
    std::string out;
    for (T v : values) out.append(reinterpret_cast<const char*>(&v), sizeof v);
    return out;
}

// One triangle, (0,0,0) (1,0,0) (0,1,0), as floats in a node named "Tri".
json Triangle() {
    // The JSON library turns a brace list into an object when each entry is a pair starting with a
    // string, and into an array otherwise. The additional brace level around nodes, meshes and the
    // like therefore makes an array holding one object. The buffer has no uri, which in a .glb
    // means that its data is the binary chunk.
    return {{"asset", {{"version", "2.0"}}},
            {"scene", 0},
            {"scenes", {{{"nodes", {0}}}}},
            {"nodes", {{{"name", "Tri"}, {"mesh", 0}}}},
            {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}}}}}}},
            {"accessors", {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}}}},
            {"bufferViews", {{{"buffer", 0}, {"byteLength", 36}}}},
            {"buffers", {{{"byteLength", 36}}}}};
}
// Nine floats of 4 bytes, 36 in all, matching the byteLength of both the view and the buffer in
// Triangle(). Change one and the others have to follow.
const std::string kTriangle = Raw<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});

// The triangle's file with its record changed.
std::string Changed(const std::function<void(json&)>& change) {
    // Each call starts from a new record, so a change made for one case never reaches another. The
    // chunk lengths are computed from the changed text, so the container stays well formed and
    // only the record is at fault.
    json doc = Triangle();
    change(doc);
    return Glb(doc.dump(), kTriangle);
}

// Hostile and unusual files, each made by hand: every range is checked before it is read, and
// what cannot be read is a line, never a crash, an abort or a read outside the file.
TEST_F(ModelTest, AHandMadeFileIsReadWhereItHoldsAndRefusedWithALineWhereItDoesNot) {
    struct Case {
        const char* what;
        std::string file;
        const char* logged;  // "" when nothing is wrong
        bool model;          // a model comes back
        bool mesh;           // ... whose node keeps its triangle
    };
    std::string deepExtras = Triangle().dump();
    // Inserted as text just after the opening brace, with a comma behind it, so the record remains
    // valid JSON and only its depth is unusual. Working on the text avoids building a value
    // 100,000 levels deep in the test itself.
    deepExtras.insert(1, "\"extras\":" + std::string(100000, '[') + std::string(100000, ']') + ",");
    std::string longBin = Glb(Triangle().dump(), kTriangle);
    // The chunk's 8-byte header sits right before its data, with the length in the first four
    // bytes, so size - 36 - 7 is the length's second-lowest byte. The length goes from 0x24 = 36
    // to 0x7f24 = 32548. This relies on the triangle needing no padding.
    longBin[longBin.size() - kTriangle.size() - 7] = '\x7f';  // the binary chunk's length, now far past the end
    // The last two columns show how far a fault reaches. A bad buffer, a bad view or an
    // unsupported required extension refuses the whole model, while a bad accessor costs only the
    // mesh that uses it. For the first count, (2^62 + 1) * 12 wraps to 12 in 64 bits, which would
    // seem to fit, so a cap on the count is needed. A count of 4 needs 48 bytes of the 36.
    const Case cases[] = {
        {"as made", Glb(Triangle().dump(), kTriangle), "", true, true},
        {"a count of 2^62 + 1", Changed([](json& d) { d["accessors"][0]["count"] = (1ull << 62) + 1; }), "above the cap", true, false},
        {"a count just past the view", Changed([](json& d) { d["accessors"][0]["count"] = 4; }), "runs past its buffer", true, false},
        {"an accessor offset near 2^64",
         Changed([](json& d) { d["accessors"][0]["byteOffset"] = 18446744073709551000ull; }), "runs past its buffer", true, false},
        {"a view offset near 2^64", Changed([](json& d) { d["bufferViews"][0]["byteOffset"] = 18446744073709551000ull; }),
         "buffer view 0 names no buffer or range", false, false},
        {"a view past its buffer", Changed([](json& d) { d["bufferViews"][0]["byteLength"] = 40; }),
         "buffer view 0 runs past its buffer", false, false},
        {"a stride that walks off the end", Changed([](json& d) { d["bufferViews"][0]["byteStride"] = 252; }),
         "runs past its buffer", true, false},
        {"a picture whose view runs past its buffer", Changed([](json& d) {
             // 30 + 1000 = 1030 bytes are claimed from a buffer of 36. The view is checked as a
             // view, so the model is refused although only a picture uses it.
             d["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", 30}, {"byteLength", 1000}});
             d["images"] = {{{"bufferView", 1}, {"mimeType", "image/png"}}};
         }),
         "buffer view 1 runs past its buffer", false, false},
        {"a picture that is no picture", Changed([](json& d) {
             // Here the view itself is in range, but its bytes are the triangle's floats. Only the
             // picture is dropped, and the node keeps its mesh.
             d["bufferViews"].push_back({{"buffer", 0}, {"byteLength", 36}});
             d["images"] = {{{"bufferView", 1}, {"mimeType", "image/png"}}};
         }),
         "picture 0 is left out: not a PNG or JPEG picture", true, true},
        {"Draco required", Changed([](json& d) { d["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }),
         "needs the glTF extension \"KHR_draco_mesh_compression\", which this game does not read", false, false},
        {"meshopt required", Changed([](json& d) { d["extensionsRequired"] = {"EXT_meshopt_compression"}; }),
         "needs the glTF extension \"EXT_meshopt_compression\"", false, false},
        {"KTX2 required", Changed([](json& d) { d["extensionsRequired"] = {"KHR_texture_basisu"}; }),
         "needs the glTF extension \"KHR_texture_basisu\"", false, false},
        {"meshopt used, its fallback buffer empty", Changed([](json& d) {
             // The extension is listed as used, not as required, so the file is still read and
             // only the mesh whose data lies in the marked buffer is left out.
             d["extensionsUsed"] = {"EXT_meshopt_compression"};
             d["buffers"][0]["extensions"] = {{"EXT_meshopt_compression", {{"fallback", true}}}};
         }),
         "compressed with meshopt", true, false},
        {"Draco used, no data of its own", Changed([](json& d) {
             // Without its bufferView the accessor has no plain data to fall back on, so the
             // primitive cannot be built. Nothing lists Draco as required, so the model itself
             // still loads.
             d["accessors"][0].erase("bufferView");
             d["meshes"][0]["primitives"][0]["extensions"] = {{"KHR_draco_mesh_compression", {{"bufferView", 0}}}};
         }),
         "compressed with Draco", true, false},
        {"extras nested 100,000 deep", Glb(deepExtras, kTriangle), "nested deeper than 64 levels", false, false},
        {"a buffer file above its folder",
         Changed([](json& d) { d["buffers"].push_back({{"byteLength", 4}, {"uri", "../secret.bin"}}); }),
         "names a file outside the model's folder", false, false},
        {"a buffer file escaped above its folder",
         Changed([](json& d) { d["buffers"].push_back({{"byteLength", 4}, {"uri", "%2e%2e/secret.bin"}}); }),
         "names a file outside the model's folder", false, false},
        {"an empty buffer", Changed([](json& d) { d["buffers"][0]["byteLength"] = 0; }), "does not fit the file's data", false, false},
        {"a binary chunk past the end", longBin, "its binary chunk runs past its end", false, false},
        {"a position of 1e300", Changed([](json& d) { d["nodes"][0]["translation"] = {1e300, -1e300, 0}; }), "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        auto model = Model::ReadBytes(c.file, "", "hand.glb");
        EXPECT_EQ(static_cast<bool>(model), c.model);
        // Tests the first character: an empty string starts with the terminating zero, so cases
        // that expect no line skip the check. The level is left open here, because some faults
        // refuse the model and others only leave a part out; a refusal must also log the error
        // checked below.
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        }
        if (!model) {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "model hand.glb cannot be read"));
        } else {
            EXPECT_EQ(static_cast<bool>(model->nodes.at(0).mesh), c.mesh);
            // A node without a mesh puts 3 in place of the count, so the comparison can only fail
            // when there is a mesh with the wrong number of corners.
            EXPECT_EQ(model->nodes[0].mesh ? model->nodes[0].mesh->positions.size() : 3u, 3u);
        }
    }
}

// Quantized attributes (normalized integers) and sparse accessors are read as the format
// means them; a sparse index outside its accessor leaves the primitive out.
TEST_F(ModelTest, QuantizedAndSparseAttributesReadAsTheFormatMeansThem) {
    // Positions as normalized shorts, 8 bytes apart; normals as normalized bytes; texture
    // places as normalized unsigned shorts.
    std::string bin = Raw<int16_t>({0, 0, 0, 0, 32767, 0, 0, 0, 0, -32767, 0, 0});  // 24
    // Signed bytes are divided by 127, so 127 reads as 1. -128 would give about -1.008 and has to
    // be clamped to -1, which the third expected normal checks. The fourth byte of each group is
    // padding for the stride of 4.
    bin += Raw<int8_t>({0, 127, 0, 0, 0, 0, 127, 0, 0, -128, 0, 0});                   // 12
    bin += Raw<uint16_t>({0, 0, 65535, 0, 0, 65535});                                  // 12
    // Two indices and two bytes of padding. The parts before them take 24 + 12 + 12 = 48 bytes, so
    // the indices start at byte 48 and the floats after them at 52, a multiple of four. The edits
    // to bin[48] below depend on this layout.
    bin += Raw<uint8_t>({1, 2, 0, 0});                                                 // sparse indices, 4
    bin += Raw<float>({5, 0, 0, 0, 5, 0});                                             // sparse values, 24
    json doc = Triangle();
    doc["extensionsUsed"] = doc["extensionsRequired"] = {"KHR_mesh_quantization"};
    // The first view has a stride of 8 because three shorts fill only 6 bytes. A reader that
    // ignored the stride would take the padding for the next corner's x.
    doc["bufferViews"] = {{{"buffer", 0}, {"byteLength", 24}, {"byteStride", 8}},
                          {{"buffer", 0}, {"byteOffset", 24}, {"byteLength", 12}, {"byteStride", 4}},
                          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 12}},
                          {{"buffer", 0}, {"byteOffset", 48}, {"byteLength", 4}},
                          {{"buffer", 0}, {"byteOffset", 52}, {"byteLength", 24}}};
    doc["buffers"][0]["byteLength"] = bin.size();
    json position = {{"bufferView", 0}, {"componentType", 5122}, {"normalized", true}, {"count", 3}, {"type", "VEC3"}};
    // There is no bufferView at the top level, so by the format the three elements start as zeros
    // and the sparse part replaces elements 1 and 2. Element 0 keeps (0, 0, 0).
    json sparse = {{"count", 3},
                   {"type", "VEC3"},
                   {"componentType", 5126},
                   {"sparse",
                    {{"count", 2}, {"indices", {{"bufferView", 3}, {"componentType", 5121}}}, {"values", {{"bufferView", 4}}}}}};
    doc["accessors"] = {position,
                        {{"bufferView", 1}, {"componentType", 5120}, {"normalized", true}, {"count", 3}, {"type", "VEC3"}},
                        {{"bufferView", 2}, {"componentType", 5123}, {"normalized", true}, {"count", 3}, {"type", "VEC2"}},
                        sparse};
    doc["nodes"].push_back({{"name", "Sparse"}, {"mesh", 1}});
    doc["scenes"][0]["nodes"] = {0, 1};
    doc["meshes"][0]["primitives"][0]["attributes"] = {{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}};
    doc["meshes"].push_back({{"primitives", {{{"attributes", {{"POSITION", 3}}}}}}});
    auto model = Model::ReadBytes(Glb(doc.dump(), bin), "", "packed.glb");
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->nodes[0].mesh && model->nodes[1].mesh);
    const auto& packed = *model->nodes[0].mesh;
    // 32767 / 32767 = 1 becomes -1 in x through the mirroring, while -32767 in y stays -1 because
    // only x is mirrored.
    EXPECT_EQ(packed.positions, (std::vector<glm::vec3>{{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}}));  // x mirrored
    EXPECT_EQ(packed.normals, (std::vector<glm::vec3>{{0, 1, 0}, {0, 0, 1}, {0, -1, 0}}));
    EXPECT_EQ(packed.uvs, (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(model->nodes[1].mesh->positions, (std::vector<glm::vec3>{{0, 0, 0}, {-5, 0, 0}, {0, 5, 0}}));

    sparse["sparse"]["count"] = 2;
    bin[48] = 3;  // the first sparse index, one past the accessor's last element
    // doc holds its own copy of the accessor, so a change to sparse takes effect only once it is
    // assigned again. Rebuilding the file with Glb then picks up the edited bytes in bin as well.
    doc["accessors"][3] = sparse;
    log->Clear();
    model = Model::ReadBytes(Glb(doc.dump(), bin), "", "packed.glb");
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->nodes[1].mesh);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "a sparse accessor changes an element it does not have"));

    // Signed indices are not glTF's: -1 would name an element below the first (a fuzzer's find).
    sparse["sparse"]["indices"]["componentType"] = 5120;
    doc["accessors"][3] = sparse;
    // The stored byte is 0xFF, which as an unsigned index would be 255 and also out of range. The
    // message expected below is about the accessor's kind, so the test shows that the signed type
    // itself is refused before an index is used.
    bin[48] = -1;
    log->Clear();
    model = Model::ReadBytes(Glb(doc.dump(), bin), "", "packed.glb");
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->nodes[1].mesh);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "a sparse accessor of an unexpected kind"));
}

}  // namespace
