#pragma once

// Everything that the program knows of its surroundings. A back end owns the services and outlives all their users.

#include "platform/IAudioOut.h"
#include "platform/IClock.h"
#include "platform/IDelayedCalls.h"
#include "platform/IDisplay.h"
#include "platform/IInputSource.h"
#include "platform/IPageBridge.h"
#include "platform/IRandomSource.h"

namespace quorvale {

struct Platform {
    IClock& clock;
    IDelayedCalls& delayedCalls;
    IDisplay& display;
    IInputSource& input;
    IAudioOut& audio;
    IPageBridge& page;
    IRandomSource& random;
};

} // namespace quorvale
