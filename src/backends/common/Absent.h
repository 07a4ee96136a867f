#pragma once

// Stand-ins for the services that some surroundings do not have.

#include "platform/IAudioOut.h"
#include "platform/IPageBridge.h"

namespace quorvale {

class AbsentPage final : public IPageBridge {
public:
    bool isAvailable() const override { return false; }
    std::optional<PageAnswer> call(std::string_view /*name*/) override { return std::nullopt; }
    void command(std::string_view /*name*/, std::string_view /*text*/) override {}
};

class AbsentAudio final : public IAudioOut {
public:
    bool hasSound(std::string_view /*name*/) const override { return false; }

    std::unique_ptr<IAudioChannel> play(std::string_view /*name*/, int /*loops*/, SoundTransform /*transform*/,
                                        std::function<void()> /*onComplete*/) override {
        return nullptr;
    }
};

} // namespace quorvale
