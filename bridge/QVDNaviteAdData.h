#pragma once
// The native advert the host asks the game to draw, as it arrives in JSON.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct QVDNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;
};

struct QVDADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0;
};

struct QVDIconAd {
    int type = 0;  // 2 = mini icon
    std::string horizontal;
    std::string vertical;
    int horizontal_num = 0;
    int vertical_num = 0;
};

struct QVDNaviteAdData {
    std::vector<QVDNaviteAdItem> adList;
    int code = 0;  // 200 = an advert is present
    QVDADConfig config;
    QVDIconAd icon;
};

// Nothing when the text is not a JSON object. A field of the wrong type, or a number that does
// not fit an int, logs an error line and keeps its default; unknown keys are ignored.
std::optional<QVDNaviteAdData> ParseNaviteAdData(std::string_view text);

nlohmann::json ToJson(const QVDNaviteAdData& data);
nlohmann::json ToJson(const QVDADConfig& config);

}  // namespace game
