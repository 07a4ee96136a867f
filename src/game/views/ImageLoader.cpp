/*
 * Spells out runs of numbered image names and looks each one up in the art library, keeping the
 * order in which the runs are given.
 */
#include "game/views/ImageLoader.h"

namespace quorvale {

ImageRun::ImageRun(const std::string& stem, int first, int last) {
    const int step = first <= last ? 1 : -1;
    // The end is one step past last, so last itself is included: 4 to 1 gives 4, 3, 2, 1 and stops
    // at 0. Equal ends give one name.
    for (int number = first; number != last + step; number += step) {
        _names.push_back(stem + std::to_string(number));
    }
}

BitmapRenderSequence ImageLoader::sequence(const std::vector<ImageRun>& runs) const {
    std::vector<const Bitmap*> images;
    for (const ImageRun& run : runs) {
        for (const std::string& name : run.names()) {
            images.push_back(&art.getImage(name));
        }
    }
    return {buffer, images};
}

} // namespace quorvale
