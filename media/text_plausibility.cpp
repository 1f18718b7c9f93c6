#include "media/text_plausibility.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

namespace vd {

namespace {

// How much better (in natural log-likelihood) another shift must read than the preferred one to
// replace it: a likelihood ratio of about ten million.
constexpr double preferenceMargin = 16.0;
// The mean log-likelihood per byte from which a reading is good text on its own: Czech prose
// reads at about -3.5, markup at -3.9, lists of file names at -4.0 to -4.5; wrong shifts of them
// that still give plausible bytes read at -4.85 and below.
constexpr double goodTextPerByte = -4.7;
// What a byte that no text holds counts for.
constexpr double rarest = -20.0;

// Frequencies of the bytes of Czech texts and markup in code page 1250 (rough, per byte).
constexpr double lowerCaseLetters[26] = {
    0.045, 0.009, 0.009, 0.019, 0.050, 0.002, 0.002, 0.007, 0.030, 0.011, 0.020, 0.020, 0.017,
    0.035, 0.045, 0.018, 1e-4,  0.021, 0.026, 0.029, 0.020, 0.023, 3e-4,  3e-4,  0.010, 0.011};

struct Frequency {
  unsigned char byte;
  double frequency;
};
constexpr Frequency czechLowerCase[] = {
    // á č ď é ě í ň ó ř š ť ú ů ý ž
    {0xE1, 0.009},  {0xE8, 0.005},  {0xEF, 0.0005}, {0xE9, 0.005}, {0xEC, 0.008},
    {0xED, 0.010},  {0xF2, 0.0005}, {0xF3, 0.0005}, {0xF8, 0.004}, {0x9A, 0.004},
    {0x9D, 0.0005}, {0xFA, 0.0005}, {0xF9, 0.003},  {0xFD, 0.005}, {0x9E, 0.004},
};
// Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž
constexpr unsigned char czechUpperCase[] = {0xC1, 0xC8, 0xCF, 0xC9, 0xCC, 0xCD, 0xD2, 0xD3,
                                            0xD8, 0x8A, 0x8D, 0xDA, 0xD9, 0xDD, 0x8E};
// „ “ – … and the no-break space
constexpr unsigned char typographicSigns[] = {0x84, 0x93, 0x96, 0x85, 0xA0};
constexpr std::string_view commonSigns = ".,-:;()\"'/=<>!?";

// The kinds of character whose sequence the model follows.
enum Kind { lower, upper, digit, blank, carriageReturn, lineFeed, sign, other, kindCount };

// How likely each kind of character follows each kind (rows: the kind before).
constexpr double followers[kindCount][kindCount] = {
    // lower  upper  digit  blank   CR     LF     sign   other
    {0.80, 0.005, 0.003, 0.15, 0.01, 0.002, 0.03, 0.001},     // lower
    {0.50, 0.35, 0.03, 0.05, 0.02, 0.005, 0.05, 0.001},       // upper
    {0.02, 0.02, 0.60, 0.15, 0.05, 0.01, 0.15, 0.001},        // digit
    {0.75, 0.10, 0.05, 0.03, 0.02, 0.002, 0.05, 0.005},       // blank
    {0.005, 0.005, 0.005, 0.005, 0.005, 0.97, 0.005, 0.005},  // CR
    {0.30, 0.30, 0.05, 0.05, 0.10, 0.05, 0.15, 0.005},        // LF (and the start of a text)
    {0.25, 0.15, 0.10, 0.30, 0.08, 0.02, 0.10, 0.005},        // sign
    {0.30, 0.10, 0.05, 0.30, 0.05, 0.01, 0.15, 0.05},         // other
};

bool between(int b, int first, int last) {
  return b >= first && b <= last;
}

template <class List>
bool listed(const List& list, int b) {
  for (const auto entry : list)
    if (entry == b) return true;
  return false;
}

double frequencyOf(int b) {
  for (const Frequency& f : czechLowerCase)
    if (f.byte == b) return f.frequency;
  if (listed(czechUpperCase, b)) return 2e-4;
  if (listed(typographicSigns, b)) return 3e-4;
  if (between(b, 'a', 'z')) return lowerCaseLetters[b - 'a'];
  if (b == ' ') return 0.14;
  if (b == '\r' || b == '\n') return 0.012;
  if (b == 'Q' || b == 'W' || b == 'X') return 1e-4;
  if (between(b, 'A', 'Z')) return 0.0012;
  if (between(b, '0', '9')) return 0.001;
  if (commonSigns.find(static_cast<char>(b)) != std::string_view::npos) return 0.002;
  if (between(b, 0x21, 0x7E)) return 2e-4;
  if (b == '\t') return 0.001;
  return 5e-5;
}

Kind kindOf(int b) {
  const bool czechLower = std::any_of(std::begin(czechLowerCase), std::end(czechLowerCase),
                                      [b](const Frequency& f) { return f.byte == b; });
  if (between(b, 'a', 'z') || czechLower) return lower;
  if (between(b, 'A', 'Z') || listed(czechUpperCase, b)) return upper;
  if (between(b, '0', '9')) return digit;
  if (b == ' ' || b == '\t') return blank;
  if (b == '\r') return carriageReturn;
  if (b == '\n') return lineFeed;
  if (between(b, 0x21, 0x7E)) return sign;
  return other;
}

bool undefinedInCodePage(int b) {
  return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

bool holdable(int b, TextPlace place) {
  if (b == '\t') return true;
  if (b == '\r' || b == '\n') return place == TextPlace::file;
  return b >= 0x20 && b != 0x7F && !undefinedInCodePage(b);
}

// The model: for every byte its kind and the log-likelihood of the byte within its kind, and the
// log-likelihoods of the kinds following one another.
struct Model {
  std::array<bool, 256> inFile{};
  std::array<bool, 256> inLine{};
  std::array<Kind, 256> kind{};
  std::array<double, 256> logWithinKind{};
  double logFollower[kindCount][kindCount]{};

  Model() {
    double kindTotal[kindCount] = {};
    for (int b = 0; b < 256; ++b) {
      inFile[b] = holdable(b, TextPlace::file);
      inLine[b] = holdable(b, TextPlace::line);
      kind[b] = kindOf(b);
      if (inFile[b]) kindTotal[kind[b]] += frequencyOf(b);
    }
    for (int b = 0; b < 256; ++b)
      logWithinKind[b] = inFile[b] ? std::log(frequencyOf(b) / kindTotal[kind[b]]) : rarest;
    for (int from = 0; from < kindCount; ++from)
      for (int to = 0; to < kindCount; ++to) logFollower[from][to] = std::log(followers[from][to]);
  }
};

const Model& model() {
  static const Model table;
  return table;
}

}  // namespace

ByteCounts countBytes(std::span<const std::uint8_t> bytes) {
  ByteCounts counts{};
  for (std::uint8_t b : bytes) ++counts[b];
  return counts;
}

bool plausibleText(const ByteCounts& counts, std::uint8_t shift, TextPlace place) {
  const auto& holds = place == TextPlace::file ? model().inFile : model().inLine;
  for (int b = 0; b < 256; ++b)
    if (counts[b] != 0 && !holds[static_cast<std::uint8_t>(b - shift)]) return false;
  return true;
}

double textScore(std::span<const std::uint8_t> bytes, std::uint8_t shift) {
  const Model& m = model();
  double score = 0;
  Kind before = lineFeed;
  for (std::uint8_t scrambled : bytes) {
    const auto b = static_cast<std::uint8_t>(scrambled - shift);
    score += m.logFollower[before][m.kind[b]] + m.logWithinKind[b];
    before = m.kind[b];
  }
  return score;
}

std::optional<std::uint8_t> bestReadingShift(
    std::uint8_t preferred,
    const std::function<std::optional<Reading>(std::uint8_t)>& readingUnder) {
  const std::optional<Reading> ours = readingUnder(preferred);
  const bool oursPlausible = ours && ours->plausible;
  if (oursPlausible && ours->score >= goodTextPerByte * static_cast<double>(ours->length))
    return preferred;
  const auto rank = [](const Reading& r) { return std::tuple{r.plausible, r.score}; };
  std::optional<std::uint8_t> best;
  Reading bestReading;
  for (int s = 0; s < 256; ++s) {
    const auto shift = static_cast<std::uint8_t>(s);
    const std::optional<Reading> reading = shift == preferred ? ours : readingUnder(shift);
    if (reading && (!best || rank(*reading) > rank(bestReading)))
      best = shift, bestReading = *reading;
  }
  const bool closeToBest = oursPlausible && ours->score >= bestReading.score - preferenceMargin;
  return closeToBest ? preferred : best;
}

}  // namespace vd
