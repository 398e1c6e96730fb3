#pragma once
// The sound player: one persistent object that plays one-shots by resource path, the music
// channel and chains of random spoken lines, at the stored volume factors.
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/PerWorld.h"

namespace game {

class BKMusic : public engine::Component {
public:
    static constexpr engine::PerWorld<BKMusic> instance{};
    // The click every button plays after its action ("Sounds/Button"), when there is a player.
    static void Click(engine::World& world);

    engine::Ref<engine::SoundSource> bgmSource;
    std::vector<engine::Ref<engine::SoundSource>> BtnSources;
    std::vector<std::string> talkVoiceRes;
    bool isStopVoice = false;

    void OnCreate() override;

    void PlaySound(const std::string& res);
    void PlaySound(const std::string& res, float desTime);
    void PlaySound(int num);
    void PlaySound1(const std::string& res);
    void stopSound1(const std::string& res);
    void PlayMusic(const std::string& res);
    void PlayVoice();
    void PlayVoice(const std::vector<std::string>& clips);
    void ClaerVoice();
    void StopSounds();
    void OpenSounds();

private:
    engine::SoundSource& MakeCarrier(const std::string& res);
    engine::Task VoiceChain(std::vector<std::string> paths);
};

}  // namespace game
