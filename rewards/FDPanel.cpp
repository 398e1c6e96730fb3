#include "FDPanel.h"

#include "LuckyMotion.h"
#include "LuckyReward.h"
#include "audio/BKMusic.h"
#include "bridge/AdShow.h"
#include "bridge/ClientIde.h"
#include "bridge/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "ui/framework/UIManager.h"

namespace game {

FDTheme FDPanel::ThemeOf(int index) {
    static constexpr FDTheme kThemes[] = {
        {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
        {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
        {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
        {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
    };
    return kThemes[index < 0 || index > 3 ? 0 : index];
}

void FDPanel::Init() {
    btnMax = engine::Random::Range(3, 8);
    StartSequence(showBtns());
    StartSequence(ReduceProgress());
    if (closeBtn) closeBtn->onClick.AddListener([] { UIManager::Instance().HidePanel<FDPanel>(); BKMusic::Click(); });
    if (openBtn) openBtn->onClick.AddListener([this] { onBtn(); });
}

void FDPanel::ShowPanel() {
    BasePanel::ShowPanel();
    for (auto& theme : FdTypeObj) engine::SetActive(theme, false);
    fdIndex = engine::Random::Range(0, 4);
    if (fdIndex < static_cast<int>(FdTypeObj.size())) StartSequence(ShowItem(fdIndex));
    FDTheme theme = ThemeOf(fdIndex);
    if (engine::TextLabel* context = fdContext.Get()) context->text = AdShow::AdFanYi(theme.promptZh, theme.promptEn);
    if (engine::TextLabel* caption = fdBtnText.Get()) caption->text = AdShow::AdFanYi(theme.buttonZh, theme.buttonEn);
    engine::Time::SetTimeScale(0.0f);
}

void FDPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    if (engine::SceneObject* bag = engine::World::Get().FindWithTag("FD")) engine::World::Get().Destroy(*bag);
    engine::Time::SetTimeScale(1.0f);
}

engine::Task FDPanel::ShowItem(int index) { return LuckyMotion::PopAndRock(FdTypeObj[static_cast<size_t>(index)]); }

engine::Task FDPanel::showBtns() {
    engine::Ref<engine::SceneObject> button;
    if (closeBtn) button = &closeBtn->sceneObject();
    return LuckyMotion::DelayedCloseButton(button, static_cast<float>(closeBtnTime), fadeTime);
}

void FDPanel::SetBar(float value) {
    if (engine::Slider* slider = fdSlider.Get()) slider->SetValueWithoutNotify(value);
}

engine::Task FDPanel::ReduceProgress() {
    while (btnNum < static_cast<float>(btnMax)) {
        co_await engine::WaitRealSeconds(0.1f);
        btnNum -= 0.1f;
        SetBar(btnNum / static_cast<float>(btnMax));
        if (btnNum < 0.0f) {
            btnNum = 0.0f;
            SetBar(0.0f);
        }
    }
}

void FDPanel::onBtn() {
    btnNum += 1.0f;
    AdShow::AdVibShort();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/FDBtn");
    SetBar(btnNum / static_cast<float>(btnMax));
    if (btnNum >= static_cast<float>(btnMax)) {
        SetBar(1.0f);
        btnNum = 0.0f;
        engine::Log::Info("请求视频，需要制定类型 JOperate.LBR或JOperate.RP");
        ClientIdeSystem::Request(ClientIde::Video, std::string(JOperate::RP), BoolListener([](bool success) {
            if (!success) return;
            engine::Log::Info("获得道具");
            GetReward();
        }));
        onDele();
    }
}

void FDPanel::onDele() { UIManager::Instance().HidePanel<FDPanel>(); }

void FDPanel::GetReward() {
    UIManager::Instance().HidePanel<FDPanel>();
    GrantLuckyReward();
}

}  // namespace game
