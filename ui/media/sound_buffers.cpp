// The game's sound buffers on Qt Multimedia (see sound_buffers.h).
#include "ui/media/sound_buffers.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <cmath>

#include "ui/application.h"
#include "ui/media/media_output.h"

namespace kav::ui {

namespace {

// A RIFF WAVE file whose format chunk says plain PCM, the only kind Qt's sound effect plays.
bool IsPcmWave(QFile& f)
{
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8) return false;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = f.read(2);
            return fmt.size() == 2 && qFromLittleEndian<quint16>(fmt.constData()) == 1;
        }
        if (!f.seek(f.pos() + size + (size % 2))) return false;
    }
    return false;
}

}  // namespace

SoundBuffers::SoundBuffers(QString folder)
    : folder_(std::move(folder)), hasOutput_(TheMediaOutput().HasSoundOutput())
{
}

SoundBuffers::~SoundBuffers() = default;

float SoundBuffers::LinearVolume(int hundredthsOfDecibel)
{
    return static_cast<float>(std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0));
}

bool SoundBuffers::SoundFileReadable(const std::string& file) const
{
    const QString path = InstalledFilePath(folder_, file);
    if (path.isEmpty()) return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && IsPcmWave(f);
}

void SoundBuffers::LoadSoundFile(int buffer, const std::string& file)
{
    if (!Valid(buffer)) return;
    // The old buffer goes, and a sound still playing from it with it.
    if (effects_[buffer]) effects_[buffer]->stop();
    effects_[buffer].reset();
    if (!hasOutput_) return;
    const QString path = InstalledFilePath(folder_, file);
    if (path.isEmpty()) return;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    effects_[buffer] = std::move(effect);
}

void SoundBuffers::Play(int buffer, bool restart, bool loop)
{
    QSoundEffect* e = Effect(buffer);
    if (!e) return;
    if (restart) e->stop();  // a stopped effect starts again from its beginning
    e->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    e->play();
}

void SoundBuffers::SetVolume(int buffer, int volume)
{
    if (QSoundEffect* e = Effect(buffer)) e->setVolume(LinearVolume(volume));
}

void SoundBuffers::Stop(int buffer)
{
    if (QSoundEffect* e = Effect(buffer)) e->stop();
}

void SoundBuffers::StopAll()
{
    // The box sound, buffer 33, is left to finish.
    for (int b = 1; b < kBuffers; ++b) Stop(b);
}

void SoundBuffers::Release()
{
    for (auto& e : effects_) {
        if (e) e->stop();
        e.reset();
    }
}

QSoundEffect* SoundBuffers::Effect(int buffer) const { return Valid(buffer) ? effects_[buffer].get() : nullptr; }

}  // namespace kav::ui
