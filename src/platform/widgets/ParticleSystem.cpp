#include "platform/widgets/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/widgets/Image.h"

#include <QtMath>

namespace {

/// Shares of a particle's life.
constexpr double PopIn = 0.08;
constexpr double FadeOut = 0.35;
/// Keeps a stalled frame from releasing a flood.
constexpr double LongestStep = 0.1;

double Around(double middle, double range) {
    return middle + range * Random::Range(-0.5, 0.5);
}

} // namespace

void ParticleSystem::Play() {
    for (int count = 0; count < burst; ++count)
        Throw();
    if (rate > 0)
        _secondsToThrow = duration > 0 ? duration : qInf();
    for (ParticleSystem* nested : Nested())
        nested->Play();
}

void ParticleSystem::Stop() {
    _secondsToThrow = 0;
    for (ParticleSystem* nested : Nested())
        nested->Stop();
}

bool ParticleSystem::IsPlaying() const {
    const auto nested = Nested();
    return _secondsToThrow > 0 || std::any_of(_particles.begin(), _particles.end(), std::mem_fn(&Particle::IsAlive)) ||
           std::any_of(nested.begin(), nested.end(), std::mem_fn(&ParticleSystem::IsPlaying));
}

void ParticleSystem::Update() {
    const double seconds = std::min(Time::Delta(), LongestStep);
    if (_secondsToThrow > 0) {
        _secondsToThrow -= seconds;
        for (_due += rate * seconds; _due >= 1; --_due)
            Throw();
    }
    for (Particle& particle : _particles) {
        if (particle.IsAlive())
            Move(particle, seconds);
    }
}

void ParticleSystem::OnDisable() {
    _secondsToThrow = 0;
    for (Particle& particle : _particles) {
        particle.life = 0;
        particle.image->SetActive(false);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Nested() const {
    std::vector<ParticleSystem*> systems;
    for (QQuickItem* child : childItems()) {
        if (auto* system = qobject_cast<ParticleSystem*>(child))
            systems.push_back(system);
    }
    return systems;
}

ParticleSystem::Particle& ParticleSystem::FreeParticle() {
    const auto free = std::find_if_not(_particles.begin(), _particles.end(), std::mem_fn(&Particle::IsAlive));
    if (free != _particles.end())
        return *free;
    // All have one size and differ by scale, so that they share their textures.
    auto* image = new Image(this);
    image->setSize({particleSize, particleSize});
    image->SetSprite(Random::Pick(sprites));
    return _particles.emplace_back(Particle{.image = image});
}

void ParticleSystem::Throw() {
    const auto varied = [this](double value) { return value * Random::Range(1 - variation, 1.0); };
    const double angle = qDegreesToRadians(Around(direction, spread));

    Particle& particle = FreeParticle();
    particle = {.image = particle.image,
                .velocity = QPointF(qSin(angle), -qCos(angle)) * varied(speed),
                .spin = Around(0, 2 * spin),
                .scale = varied(1),
                .life = varied(life)};
    particle.image->setPosition(
        {Around((width() - particleSize) / 2, width()), Around((height() - particleSize) / 2, height())});
    particle.image->setRotation(particle.spin);
    Move(particle, 0);
}

void ParticleSystem::Move(Particle& particle, double seconds) const {
    particle.age += seconds;
    particle.velocity = (particle.velocity + QPointF(0, gravity * seconds)) * qExp(-drag * seconds);

    const double progress = particle.age / particle.life;
    Image& image = *particle.image;
    image.SetActive(particle.IsAlive());
    image.setPosition(image.position() + particle.velocity * seconds);
    image.setRotation(image.rotation() + particle.spin * seconds);
    image.setScale(particle.scale * std::lerp(1.0, growth, progress) * std::min(1.0, progress / PopIn));
    image.setOpacity(std::clamp((1 - progress) / FadeOut, 0.0, 1.0));
}
