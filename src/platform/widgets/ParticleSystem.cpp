#include "platform/widgets/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/widgets/Image.h"

#include <QQuickWindow>
#include <QSGSimpleRectNode>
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

bool IsSoftwareRendered(const QQuickItem& item) {
    return item.window() && item.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

/// Draws nothing over the box around the particles in flight. The software renderer joins what each particle uncovers
/// and covers into one region and cuts it against every node below it; dozens of small scattered rectangles make that
/// costlier than repainting the whole box, which this one rectangle makes it do.
class ParticleSystem::ChangedBox : public QQuickItem {
public:
    explicit ChangedBox(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    /// Asks for a frame only when the box changes, so that a finished effect leaves a still screen still.
    void Cover(const QRectF& box) {
        if (box == _box)
            return;
        _box = box;
        setVisible(!box.isEmpty());
        if (box.isEmpty())
            return;
        setPosition(box.topLeft());
        setSize(box.size());
        update();
    }

private:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override {
        auto* node = previous ? static_cast<QSGSimpleRectNode*>(previous) : new QSGSimpleRectNode({}, Qt::transparent);
        node->setRect(boundingRect());
        return node;
    }

    QRectF _box;
};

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
    QRectF box;
    for (Particle& particle : _particles) {
        if (particle.IsAlive()) {
            Move(particle, seconds);
            box |= particle.image->mapRectToItem(this, particle.image->boundingRect());
        }
    }
    if (!_changedBox && !box.isEmpty() && IsSoftwareRendered(*this))
        _changedBox = new ChangedBox(this);
    if (_changedBox)
        _changedBox->Cover(box);
}

void ParticleSystem::OnDisable() {
    _secondsToThrow = 0;
    for (Particle& particle : _particles) {
        particle.life = 0;
        particle.image->SetActive(false);
    }
    if (_changedBox)
        _changedBox->Cover({});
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
