#include <algorithm>
#include <vector>

#include "figure/figure.h"

namespace tribulo {
namespace {

// The narrowest angle of a freehand figure, and the widest obtuse one: wide
// enough to hold an arc and its measure, and narrow enough to leave the two
// acute angles beside it room to keep their order.
constexpr double kFreehandNarrowest = 22;
constexpr double kFreehandWidest = 120;

// Gives the angles of a group the total, moving them towards their mean so
// that they keep their order and their ties and the narrowest is no narrower
// than kFreehandNarrowest.
void Squeeze(std::array<double, 3>& degrees, const std::vector<int>& group, double total) {
    double sum = 0, narrowest = 180;
    for (int v : group) {
        sum += degrees[v];
        narrowest = std::min(narrowest, degrees[v]);
    }
    const double count = static_cast<double>(group.size());
    const double mean = sum / count, newMean = total / count;
    const double k = narrowest < mean
                         ? std::min(1.0, (newMean - kFreehandNarrowest) / (mean - narrowest))
                         : 1.0;
    for (int v : group) degrees[v] = newMean + k * (degrees[v] - mean);
}

}  // namespace

DrawnAngles AnglesToDraw(const TriangleFacts& facts) {
    DrawnAngles out;
    for (int v = 0; v < 3; ++v) out.degrees[v] = facts.measures[v];
    const auto [narrowest, widest] =
        std::minmax_element(facts.measures.begin(), facts.measures.end());
    if (*narrowest >= kNarrowestTrueAngle) return out;

    out.freehand = true;
    const int wide = static_cast<int>(widest - facts.measures.begin());
    if (*widest >= 90) {
        // A right angle stays right and an obtuse one obtuse; the two acute
        // angles share what is left.
        const double kept = *widest == 90 ? 90.0 : std::min<double>(*widest, kFreehandWidest);
        out.degrees[wide] = kept;
        Squeeze(out.degrees, {(wide + 1) % 3, (wide + 2) % 3}, 180 - kept);
    } else {
        Squeeze(out.degrees, {0, 1, 2}, 180);
    }
    return out;
}

}  // namespace tribulo
