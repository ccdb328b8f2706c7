/*
 * Builds a mono 16-bit WAV file in memory from a tone entry. The header goes first, with its sizes
 * taken from the sample count, so the loop must append exactly that many samples. Each sample is a
 * wave value shaped by a fade, a decay and the volume. A chord sounds its notes together for the
 * whole duration; otherwise they share it in turn.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "paint/looks.hpp"

namespace ost::paint {

namespace {

constexpr int kRate = 44100;
constexpr double kEdge = 0.008;  // seconds of fade at each end of a note, so that it does not click

// Only the fraction of the phase counts, except for noise, which ignores it and advances the
// generator. An unknown form gives a sine.
double wave(const std::string& form, double phase, std::minstd_rand& noise) {
    const double f = phase - std::floor(phase);
    if (form == "square") return f < 0.5 ? 1 : -1;
    if (form == "triangle") return 4 * std::abs(f - 0.5) - 1;
    if (form == "saw") return 2 * f - 1;
    if (form == "noise") return std::uniform_real_distribution<double>(-1, 1)(noise);
    return std::sin(2 * M_PI * f);
}

void putLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::string wavHeader(std::uint32_t samples) {
    std::string h = "RIFF";
    // The size leaves out the first 8 of the header's 44 bytes, hence 36.
    putLe(h, 36 + samples * 2, 4);
    h += "WAVEfmt ";
    putLe(h, 16, 4);
    putLe(h, 1, 2);  // PCM
    putLe(h, 1, 2);  // mono
    putLe(h, kRate, 4);
    putLe(h, kRate * 2, 4);
    putLe(h, 2, 2);
    putLe(h, 16, 2);
    h += "data";
    putLe(h, samples * 2, 4);
    return h;
}

}  // namespace

std::string synthesizeTone(const ArtEntry& tone) {
    const auto total = static_cast<std::uint32_t>(tone.duration * kRate);
    std::vector<double> notes = tone.frequencies;
    if (notes.empty()) notes.push_back(0);  // plain noise
    const std::size_t steps = tone.chord ? 1 : notes.size();
    // Three notes in 44100 samples get 14700 each; the minimum of 1 keeps the division by it below
    // valid.
    const std::uint32_t per = std::max<std::uint32_t>(1, total / static_cast<std::uint32_t>(steps));
    std::minstd_rand noise(1);  // fixed seed: the same entry always gives the same file
    std::string out = wavHeader(total);
    const double volume = std::clamp(tone.volume, 0.0, 1.0);
    for (std::uint32_t i = 0; i < total; ++i) {
        const std::size_t step = std::min<std::size_t>(i / per, steps - 1);
        const double t = static_cast<double>(i) / kRate, local = static_cast<double>(i - step * per) / kRate;
        const double length = static_cast<double>(per) / kRate;
        double s = 0;
        if (tone.chord)
            for (double f : notes) s += wave(tone.waveform, f * t, noise) / static_cast<double>(notes.size());
        else
            s = wave(tone.waveform, notes[step] * t, noise);
        const double fade = std::min({1.0, local / kEdge, (length - local) / kEdge});
        // It restarts with each note and falls to about 0.08 at the note's end.
        const double decay = std::exp(-2.5 * local / length);  // a struck, not a held, note
        const double v = std::clamp(s * fade * decay * volume, -1.0, 1.0);
        putLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
    return out;
}

}  // namespace ost::paint
