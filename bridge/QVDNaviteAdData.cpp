/*
 * Converts native advert records between JSON text and the game's structures. ParseNaviteAdData
 * demands only that the text is a JSON object; below that level each field is read on its own, and
 * one with a wrong type is logged and left at its default, so a single bad value doesn't cost the
 * whole advert. The Read overloads are chosen by the type of the field they fill, which makes the
 * structure decide what JSON type is accepted. ToJson writes the same keys back.
 */
#include "QVDNaviteAdData.h"

#include "platform/core/Log.h"
#include "platform/json/JsonNumbers.h"
#include "platform/json/OutsideJson.h"

namespace game {

namespace {

using nlohmann::json;

void Wrong(const char* key, const json& value, const char* type) {
    engine::Log::Error(std::string("native advert: \"") + key + "\" = " + engine::JsonShort(value) + " is not " + type +
                       ", using the default");
}

// A missing key and an explicit null both keep the default without a log entry; only a value of
// another type is reported. The other overloads follow the same rule.
void Read(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        Wrong(key, *it, "a text");
    }
}

void Read(const json& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if (it->is_boolean()) {
        out = it->get<bool>();
    } else {
        Wrong(key, *it, "a boolean");
    }
}

void Read(const json& o, const char* key, int& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    // The field is written only when JsonInt yields a value, so a failed conversion keeps the
    // default.
    if (auto v = engine::JsonInt(*it)) {
        out = *v;
    } else {
        Wrong(key, *it, "a whole number that fits");
    }
}

// Entries are appended to what the list already holds, so callers pass a fresh item.
void Read(const json& o, const char* key, std::vector<std::string>& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if (!it->is_array()) {
        Wrong(key, *it, "a list of texts");
        return;
    }
    for (const json& entry : *it) {
        if (entry.is_string()) {
            out.push_back(entry.get<std::string>());
        } else {
            Wrong(key, entry, "a text");
            // An empty text keeps the place of a bad entry: ["a", 5, "c"] becomes "a", "", "c", so
            // the later URLs keep their index.
            out.emplace_back();
        }
    }
}

// The returned pointer refers into the given record and is valid only while that record lives
// unchanged.
const json* Object(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        Wrong(key, *it, "a record");
        return nullptr;
    }
    return &*it;
}

QVDNaviteAdItem ReadItem(const json& o) {
    QVDNaviteAdItem item;
    Read(o, "adId", item.adId);
    Read(o, "title", item.title);
    Read(o, "desc", item.desc);
    Read(o, "source", item.source);
    Read(o, "icon", item.icon);
    Read(o, "imgUrlList", item.imgUrlList);
    Read(o, "videoUrlList", item.videoUrlList);
    Read(o, "videoRatio", item.videoRatio);
    Read(o, "logoUrl", item.logoUrl);
    Read(o, "clickBtnTxt", item.clickBtnTxt);
    Read(o, "creativeType", item.creativeType);
    Read(o, "interactionType", item.interactionType);
    return item;
}

}  // namespace

// Returns nothing only when the text can't be read or its root isn't an object. An object without
// any known key still gives a record, with defaults and an empty advert list.
std::optional<QVDNaviteAdData> ParseNaviteAdData(std::string_view text) {
    std::string why;
    auto read = engine::ReadJson(text, why);
    if (!read || !read->is_object()) {
        // The reader's reason is used only when reading failed; text that parsed to something else
        // gets the fixed wording.
        engine::Log::Error("native advert: the record " + (read ? "is not a JSON object" : why) + ": " + engine::TextShort(text));
        return std::nullopt;
    }
    const json& root = *read;
    QVDNaviteAdData data;
    Read(root, "code", data.code);
    if (auto list = root.find("adList"); list != root.end() && !list->is_null()) {
        if (list->is_array()) {
            for (const json& entry : *list) {
                if (entry.is_object()) {
                    data.adList.push_back(ReadItem(entry));
                } else {
                    // Unlike a bad URL, a bad advert leaves no gap: an object, a number and an
                    // object give two adverts, the second at index 1.
                    Wrong("adList", entry, "a record");
                }
            }
        } else {
            Wrong("adList", *list, "a list");
        }
    }
    // Without a config record the defaults stand, and the same goes for the icon record below.
    if (const json* c = Object(root, "config")) {
        Read(*c, "closeBgBtn", data.config.closeBgBtn);
        Read(*c, "isTest", data.config.isTest);
        Read(*c, "isTextBtn", data.config.isTextBtn);
        Read(*c, "closeBtnWidth", data.config.closeBtnWidth);
        Read(*c, "closeBtnHeight", data.config.closeBtnHeight);
        Read(*c, "closePosX", data.config.closePosX);
        Read(*c, "closePosY", data.config.closePosY);
    }
    if (const json* i = Object(root, "icon")) {
        Read(*i, "type", data.icon.type);
        Read(*i, "horizontal", data.icon.horizontal);
        Read(*i, "vertical", data.icon.vertical);
        Read(*i, "horizontal_num", data.icon.horizontal_num);
        Read(*i, "vertical_num", data.icon.vertical_num);
    }
    return data;
}

// The keys must match those read in ParseNaviteAdData, or a written config would come back with
// defaults.
json ToJson(const QVDADConfig& c) {
    return {{"closeBgBtn", c.closeBgBtn},       {"isTest", c.isTest},
            {"isTextBtn", c.isTextBtn},         {"closeBtnWidth", c.closeBtnWidth},
            {"closeBtnHeight", c.closeBtnHeight}, {"closePosX", c.closePosX},
            {"closePosY", c.closePosY}};
}

json ToJson(const QVDNaviteAdData& d) {
    // Starting from an explicit array makes an empty advert list come out as [] and not as null.
    json list = json::array();
    for (const QVDNaviteAdItem& i : d.adList) {
        // The braces hold key and value pairs, which the JSON library turns into one object per
        // advert. A new item field needs a line here and one in ReadItem.
        list.push_back({{"adId", i.adId},
                        {"title", i.title},
                        {"desc", i.desc},
                        {"source", i.source},
                        {"icon", i.icon},
                        {"imgUrlList", i.imgUrlList},
                        {"videoUrlList", i.videoUrlList},
                        {"videoRatio", i.videoRatio},
                        {"logoUrl", i.logoUrl},
                        {"clickBtnTxt", i.clickBtnTxt},
                        {"creativeType", i.creativeType},
                        {"interactionType", i.interactionType}});
    }
    return {{"adList", list},
            {"code", d.code},
            {"config", ToJson(d.config)},
            {"icon",
             {{"type", d.icon.type},
              {"horizontal", d.icon.horizontal},
              {"vertical", d.icon.vertical},
              {"horizontal_num", d.icon.horizontal_num},
              {"vertical_num", d.icon.vertical_num}}}};
}

}  // namespace game
