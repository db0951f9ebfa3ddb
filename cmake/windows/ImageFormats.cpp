// JUCE's PNG and JPEG classes for a build without libpng and libjpeg. PNG goes through stb; the instrument has no JPEG
// pictures, so that format recognises nothing.

#include <juce_graphics/juce_graphics.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace juce
{
namespace
{
/** A pixel as PNG has it, not premultiplied. */
struct Rgba
{
    // The fields stand in the order of stb's bytes, red first. With one byte each there is no
    // padding, so an array of these can be handed to stb as it is.
    uint8 red, green, blue, alpha;
};

// Four: both the channels asked of stb and the bytes a pixel takes. It holds only while every
// channel is one byte.
constexpr int numChannels = sizeof (Rgba);
} // namespace

PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;

String PNGImageFormat::getFormatName()
{
    return "PNG";
}
bool PNGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("png");
}

// readInt() takes four bytes as a little-endian number, so the signature is turned into a number
// the same way. The stream has moved on by four bytes afterwards and must be rewound before
// decodeImage(), which needs the signature too.
bool PNGImageFormat::canUnderstand (InputStream& input)
{
    return (uint32) input.readInt() == ByteOrder::littleEndianInt ("\x89PNG");
}

Image PNGImageFormat::decodeImage (InputStream& input)
{
    MemoryBlock file;
    input.readIntoMemoryBlock (file);

    int width = 0, height = 0;
    // Frees stb's pixels on every way out. Asking for numChannels makes stb expand grey and plain
    // RGB pictures to four channels, with an opaque alpha where the file has none.
    const std::unique_ptr<void, decltype (&stbi_image_free)> pixels (
        stbi_load_from_memory (static_cast<const stbi_uc*> (file.getData()), (int) file.getSize(), &width, &height,
                               nullptr, numChannels),
        stbi_image_free);

    if (pixels == nullptr)
        return {};

    // The memory is left uncleared because the loop below writes every pixel.
    Image image (Image::ARGB, width, height, false);
    const Image::BitmapData bitmap (image, Image::BitmapData::writeOnly);
    const auto* source = static_cast<const Rgba*> (pixels.get());

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x, ++source)
        {
            auto* pixel = reinterpret_cast<PixelARGB*> (bitmap.getPixelPointer (x, y));
            pixel->setARGB (source->alpha, source->red, source->green, source->blue);
            // JUCE's ARGB images hold premultiplied colours, so this has to follow setARGB(),
            // which stores the alpha it multiplies by. Red 200 at alpha 128 becomes 100.
            pixel->premultiply();
        }
    }

    return image;
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    const Image::BitmapData bitmap (image, Image::BitmapData::readOnly);
    std::vector<Rgba> pixels;

    for (int y = 0; y < bitmap.height; ++y)
    {
        for (int x = 0; x < bitmap.width; ++x)
        {
            // getPixelColour() undoes the premultiplication and copes with any pixel format of the
            // image, which gives the straight alpha that PNG wants.
            const auto colour = bitmap.getPixelColour (x, y);
            pixels.push_back ({ colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() });
        }
    }

    MemoryBlock file;
    const auto append = [] (void* block, void* data, int size)
    { static_cast<MemoryBlock*> (block)->append (data, (size_t) size); };

    // The stride of 0 tells stb that the rows follow each other without gaps. The file is gathered
    // in memory first, so nothing reaches the output when the encoding fails.
    return stbi_write_png_to_func (append, &file, bitmap.width, bitmap.height, numChannels, pixels.data(), 0) != 0
           && output.write (file.getData(), file.getSize());
}

JPEGImageFormat::JPEGImageFormat() = default;
JPEGImageFormat::~JPEGImageFormat() = default;

String JPEGImageFormat::getFormatName()
{
    return "JPEG";
}
bool JPEGImageFormat::usesFileExtension (const File&)
{
    return false;
}
bool JPEGImageFormat::canUnderstand (InputStream&)
{
    return false;
}
Image JPEGImageFormat::decodeImage (InputStream&)
{
    return {};
}
bool JPEGImageFormat::writeImageToStream (const Image&, OutputStream&)
{
    return false;
}

} // namespace juce
