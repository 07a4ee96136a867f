// quorvale-jpeg: turns an opaque PNG into a JPEG.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <iostream>
#include <memory>

int main(int count, char** arguments) {
    constexpr int QUALITY = 92; // above 90 the colours keep their full resolution
    if (count != 3) {
        std::cerr << "usage: quorvale-jpeg PNG JPEG\n";
        return EXIT_FAILURE;
    }
    int width = 0;
    int height = 0;
    // Asking for STBI_rgb yields three bytes for each pixel whatever the PNG holds, which is the
    // layout that the writer is told to expect. The file's own channel count is not needed, hence
    // the nullptr.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(arguments[1], &width, &height, nullptr, STBI_rgb), stbi_image_free);
    // The null test comes first, so a failed load never reaches the writer.
    if (!pixels || stbi_write_jpg(arguments[2], width, height, STBI_rgb, pixels.get(), QUALITY) == 0) {
        std::cerr << "quorvale-jpeg: cannot turn " << arguments[1] << " into " << arguments[2] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
