#include "analysis/check/DrawHits.h"

#include "analysis/AnalysisWindow.h"
#include "store/TextNumber.h"

#include <algorithm>

namespace zq {

void CountDrawHits(AnalysisWindow &w)
{
    const size_t n = std::min(w.numberGroup.size(), w.draw.hitFlags.size());
    const QString hit = QStringLiteral("1");
    std::int64_t count = 0;
    for (size_t s = 0; s < w.draw.hitFlags.size(); ++s) {
        bool flagged = false;
        // An empty drawn-number cell never counts as a hit, so neither does
        // an empty slot.
        if (s < n && !w.numberGroup[s]->text().isEmpty()) {
            const QString &text = w.numberGroup[s]->text();
            flagged = std::any_of(w.draw.numbers.begin(), w.draw.numbers.end(),
                                  [&text](const Field &d) { return d.text() == text; });
        }
        w.draw.hitFlags[s]->setText(flagged ? hit : QString());
        count += flagged ? 1 : 0;
    }
    w.draw.hitCount.setText(plainDecimal(count));
}

} // namespace zq
