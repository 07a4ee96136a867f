/*
 * Keeps the wanted volume and pan of one instance in target and sends them on through apply, with
 * the manager's volume multiplied in. The setters change target at once, whereas a fade or a slide
 * is just a course on the manager's clock, which update must be called to follow and to end.
 */
#include "sound/ManagedSoundChannel.h"

#include "sound/SoundManager.h"

namespace quorvale {

ManagedSoundChannel::ManagedSoundChannel(const SoundManager& manager, std::string_view asset, int loops,
                                         SoundTransform transform)
    : manager(manager),
      channel(manager.audio.play(asset, loops, transform, [this] { soundComplete(); })),
      target(transform),
      applied(transform) {
    // The channel was started at the bare transform, so the manager's volume has to be brought in
    // here.
    apply();
}

void ManagedSoundChannel::setVolume(double volume) {
    target.volume = volume;
    fade.reset();
    apply();
}

void ManagedSoundChannel::setPan(double pan) {
    target.pan = pan;
    slide.reset();
    apply();
}

void ManagedSoundChannel::fadeTo(double volume, double milliseconds) {
    if (isPlaying()) {
        // Starts from target, which update moves along with a running fade, so a new fade takes
        // over without a jump.
        fade.emplace(target.volume, volume, manager.clock.getMilliseconds(), milliseconds);
        stopAfterFade = false;
    }
}

void ManagedSoundChannel::fadeToAndStop(double volume, double milliseconds) {
    fadeTo(volume, milliseconds);
    // Set after the call, because fadeTo clears it.
    stopAfterFade = true;
}

void ManagedSoundChannel::panTo(double pan, double milliseconds) {
    if (isPlaying()) {
        const double now = manager.clock.getMilliseconds();
        slide = Ramp{target.pan, pan, now, now + milliseconds};
    }
}

void ManagedSoundChannel::update() {
    if (!isPlaying()) {
        return;
    }
    const double now = manager.clock.getMilliseconds();
    if (fade) {
        target.volume = fade->volumeAt(now);
        if (fade->isOver(now)) {
            fade.reset();
            if (stopAfterFade) {
                stop();
            }
        }
    }
    if (slide) {
        target.pan = slide->valueAt(now);
        if (slide->isOver(now)) {
            slide.reset();
        }
    }
    apply();
}

void ManagedSoundChannel::apply() {
    if (!isPlaying()) {
        return;
    }
    const SoundTransform audible{target.volume * manager.volume, target.pan};
    // A volume of 0.5 under a manager at 0.5 is sent as 0.25, and not again until the product or
    // the pan changes.
    if (audible != applied) {
        channel->setTransform(audible);
        applied = audible;
    }
}

} // namespace quorvale
