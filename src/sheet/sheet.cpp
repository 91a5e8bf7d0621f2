#include "sheet/sheet.h"

namespace tribulo {

Sheet SheetOf(const Series& first, int exercises, int copies) {
    Sheet sheet;
    for (int k = 0; k < copies; ++k) {
        const Series series = CopySeries(first, k);
        sheet.copies.push_back({series, CodeOf(series), ExercisesOf(series, exercises)});
    }
    return sheet;
}

}  // namespace tribulo
