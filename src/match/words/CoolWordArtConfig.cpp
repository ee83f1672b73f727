/*
 * Plays a praise look's sound at reduced volume.
 */
#include "match/words/CoolWordArtConfig.h"

#include "foundation/audio/AudioManager.h"

namespace Tessaron::UI {

void CoolWordArtConfig::PlaySfx() const {
    // Named so that the bytes outlive the PlaySFX call, which gets only a pointer.
    const QByteArray clip = sfx.toUtf8();
    PlaySFX({.Clip = clip.constData(), .Volume = 0.8});
}

} // namespace Tessaron::UI
