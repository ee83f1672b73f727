#pragma once

#include "platform/scene/Component.h"

class Image;

/// Throws small pictures from random points of its own box. Systems nested in it play and stop with it.
class ParticleSystem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Each particle takes one of these at random.
    SCENE_VALUE(QStringList, sprites, {})
    /// Particles thrown at once by Play.
    SCENE_VALUE(int, burst, 0)
    /// Particles a second after that, for `duration` seconds or, when that is 0, until Stop.
    SCENE_VALUE(double, rate, 0)
    SCENE_VALUE(double, duration, 0)

    SCENE_VALUE(double, life, 1)
    SCENE_VALUE(double, particleSize, 48)
    /// A particle's size at its end, as a multiple of the size at its start.
    SCENE_VALUE(double, growth, 1)
    /// Units a second.
    SCENE_VALUE(double, speed, 400)
    /// Degrees clockwise from straight up, and the width of the fan around that.
    SCENE_VALUE(double, direction, 0)
    SCENE_VALUE(double, spread, 360)
    SCENE_VALUE(double, gravity, 0)
    /// How quickly the air slows a particle, per second.
    SCENE_VALUE(double, drag, 0)
    /// The fastest turn either way, in degrees a second.
    SCENE_VALUE(double, spin, 0)
    /// The share by which a particle's life, size and speed may fall short of the values above.
    SCENE_VALUE(double, variation, 0.5)

    void Play();
    /// Throws no more; particles in the air finish their flight.
    void Stop();
    /// Still throwing, or particles are in the air.
    bool IsPlaying() const;

private:
    struct Particle {
        Image* image;
        QPointF velocity;
        double spin = 0;
        double scale = 1;
        double life = 0;
        double age = 0;

        bool IsAlive() const { return age < life; }
    };

    void Update() override;
    void OnDisable() override;

    std::vector<ParticleSystem*> Nested() const;
    void Throw();
    Particle& FreeParticle();
    void Move(Particle& particle, double seconds) const;

    class ChangedBox;

    std::vector<Particle> _particles;
    /// Only under the software renderer.
    ChangedBox* _changedBox = nullptr;
    double _secondsToThrow = 0;
    /// The fraction of a particle that the rate has earned so far.
    double _due = 0;
};
