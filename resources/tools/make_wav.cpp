// Synthesises the completion sound: a short glassy chime, 16-bit mono PCM WAV.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Writes the low byte first whatever the host's byte order, as WAV requires: 44100 (0xAC44)
// becomes 44 AC 00 00.
void put32(std::vector<uint8_t> &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}

void put16(std::vector<uint8_t> &b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// Takes exactly four characters and no terminating zero, so a shorter tag needs padding, as in
// "fmt ".
void putTag(std::vector<uint8_t> &b, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(tag[i]));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wav OUTPUT.wav\n");
        return 2;
    }
    const int rate = 44100;
    const double seconds = 1.2;
    const int n = int(rate * seconds);
    const double pi = 3.14159265358979323846;

    // Two struck notes a fifth apart; each has slightly inharmonic partials
    // that die away at different speeds, which gives the glassy ring.
    struct Partial { double ratio, gain, decay; };
    const Partial partials[] = {{1.0, 1.0, 3.2}, {2.01, 0.45, 5.5}, {3.02, 0.22, 8.0}, {4.17, 0.12, 11.0}};
    struct Note { double freq, start, gain; };
    const Note notes[] = {{1318.5, 0.0, 0.8}, {1975.5, 0.09, 0.6}};

    std::vector<double> mix(size_t(n), 0.0);
    for (const Note &note : notes)
        for (const Partial &p : partials)
            for (int i = int(note.start * rate); i < n; ++i) {
                // Time counts from the note's own start, so the second note's attack and decay
                // begin at 0.09 s, sample 3969.
                const double t = double(i) / rate - note.start;
                const double attack = std::min(1.0, t / 0.004);
                mix[size_t(i)] += note.gain * p.gain * attack * std::exp(-p.decay * t)
                                  * std::sin(2 * pi * note.freq * p.ratio * t);
            }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::fabs(v));
    // The loudest sample lands at 70% of full scale, about 22937, so the int16_t cast below cannot
    // overflow; a silent mix gets 0 instead of a division by zero.
    const double scale = peak > 0 ? 0.7 * 32767.0 / peak : 0;

    std::vector<uint8_t> out;
    const uint32_t dataBytes = uint32_t(n) * 2;
    putTag(out, "RIFF");
    // Counts the bytes after this field: 36 of header plus 52920 samples of 2 bytes, 105876 in
    // all.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, rate);
    put32(out, rate * 2);  // bytes per second
    put16(out, 2);         // block align
    put16(out, 16);        // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (int i = 0; i < n; ++i) {
        // The last 2205 samples (0.05 s) fall linearly to 1/2205, so the cut-off decay does not
        // end in a click.
        const double fadeOut = i > n - rate / 20 ? double(n - i) / (rate / 20) : 1.0;
        put16(out, uint16_t(int16_t(std::lround(mix[size_t(i)] * scale * fadeOut))));
    }

    FILE *f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so that it runs even after a short write; buffered data may fail only
    // when flushed there.
    return (std::fclose(f) == 0 && ok) ? 0 : 1;
}
