/*
 * Turns image files and SVG text into textures, and saves frames as PNG. An SVG file whose outer
 * tag gives a plain pixel size becomes a deferred texture: SvgRoot reads that size, SvgShapes
 * notes which shapes a part can do without, and a callback rewrites the text to ask for the wanted
 * size and region before rasterising it. Everything else is decoded whole at once. The text scans
 * answer nothing when they meet what they don't follow, and the caller then takes the fuller,
 * slower way. Their results are offsets into the scanned text and fit that text only.
 */
#include "engine/render/ImageFile.h"

#include "engine/render/RenderError.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine::render {
namespace {

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-cased so that ".SVG" counts as ".svg"; the unsigned char matters because tolower is
    // undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Gives null on failure, with SDL's error left for ToRaster to report; the caller owns the
// surface.
SDL_Surface* ReadSurface(const std::filesystem::path& file) {
    if (LowerExtension(file) != ".svg") {
        return IMG_Load(file.string().c_str());
    }
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        return nullptr;
    }
    // IMG_Load only recognises SVG by a "<svg" near the start; a long comment or prolog hides it.
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    return surface;
}

} // namespace

namespace {

// Pixels in R, G, B, A byte order, rows packed from the top with no padding: width * height * 4
// bytes.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Takes the surface; throws RenderError with `what` naming its source.
Raster ToRaster(SDL_Surface* loaded, const std::string& what) {
    if (loaded == nullptr) {
        throw RenderError("Could not read image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the throw below leaks nothing.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw RenderError("Could not convert image " + what + ": " + SDL_GetError());
    }
    Raster raster{rgba->w, rgba->h, {}};
    raster.rgba.resize(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height) * 4);
    SDL_LockSurface(rgba);
    // A surface row may end in padding, which pitch counts and the packed raster does not have, so
    // rows are copied one at a time.
    for (int y = 0; y < raster.height; ++y) {
        std::memcpy(raster.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(raster.width) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(raster.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Tested only after the surface is freed, for the same reason.
    if (raster.width <= 0 || raster.height <= 0) {
        throw RenderError("Image " + what + " has no pixels.");
    }
    return raster;
}

// `what` names the source in error messages, while `name` goes to the texture.
std::shared_ptr<Texture> ToTexture(SDL_Surface* loaded, const std::string& what, const std::string& name) {
    Raster raster = ToRaster(loaded, what);
    return Texture::Create(raster.width, raster.height, std::move(raster.rgba), name);
}

// One attribute, `name = "value"` or with single quotes, from `i` (at its name) to just past its closing
// quote. A name ends at "=", a space, ">" or "/"; anything else written there gives nothing.
struct SvgAttribute {
    std::string_view name;
    std::string_view value;
};

// From `width = "20"` this gives the name width and the value 20, both as views into `svg`. When
// it gives nothing, `i` may have stopped anywhere, so callers abandon their scan.
std::optional<SvgAttribute> ReadSvgAttribute(std::string_view svg, size_t& i) {
    const auto space = [&svg](size_t at) { return std::isspace(static_cast<unsigned char>(svg[at])) != 0; };
    const size_t nameBegin = i;
    while (i < svg.size() && svg[i] != '=' && !space(i) && svg[i] != '>' && svg[i] != '/') {
        ++i;
    }
    const std::string_view name = svg.substr(nameBegin, i - nameBegin);
    while (i < svg.size() && space(i)) {
        ++i;
    }
    if (name.empty() || i >= svg.size() || svg[i] != '=') {
        return std::nullopt;
    }
    ++i;
    while (i < svg.size() && space(i)) {
        ++i;
    }
    if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) {
        return std::nullopt;
    }
    // Looks for the same kind of quote that opened the value, so the other kind may stand inside
    // it.
    const size_t close = svg.find(svg[i], i + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = svg.substr(i + 1, close - i - 1);
    i = close + 1;
    return SvgAttribute{name, value};
}

// An SVG's outer <svg> element, where its width and height are plain pixel counts: the size the picture
// rasterises at, known without rasterising it. Anything else (units, percentages, no size) is left to
// the rasteriser, which reads the picture whole.
struct SvgRoot {
    size_t attributesBegin = 0; // just after "<svg"
    size_t attributesEnd = 0;   // at the tag's ">" (or "/>")
    float widthValue = 0.0f;
    float heightValue = 0.0f;
    int width = 0; // as the rasteriser rounds them: up
    int height = 0;
    bool hasViewBox = false;
    float view[4] = {}; // the view's x, y, width, height; the picture's own size when it has none
    std::pair<size_t, size_t> viewBoxSpan{0, 0};
    // Where the width and height attributes stand, left out of a copy asking for another size.
    std::vector<std::pair<size_t, size_t>> sizeSpans;
    // Whether a copy drawn at another size can be rasterised at that size: the view fills the
    // picture as it is, so stretching it to another size draws the same picture.
    bool scales = false;

    // Accepts "24" and "24px"; refuses "50%", "2em", "24 px", "inf", zero and negative sizes. The
    // copy is there because strtof needs a terminated string.
    static std::optional<float> Pixels(std::string_view value) {
        const std::string text(value);
        char* end = nullptr;
        const float number = std::strtof(text.c_str(), &end);
        const std::string_view rest = std::string_view(text).substr(static_cast<size_t>(end - text.c_str()));
        if (end == text.c_str() || !(rest.empty() || rest == "px") || !std::isfinite(number) ||
            number <= 0.0f) {
            return std::nullopt;
        }
        return number;
    }

    // Reads the attributes of the first "<svg" followed by a space, and gives nothing if the tag
    // is cut short, can't be parsed, or lacks a width or height in plain pixels.
    static std::optional<SvgRoot> Find(std::string_view svg) {
        SvgRoot root;
        size_t at = 0;
        while (true) {
            at = svg.find("<svg", at);
            if (at == std::string_view::npos || at + 4 >= svg.size()) {
                return std::nullopt;
            }
            // A space must follow, so a longer element name that merely starts with "<svg" is
            // passed over; so is a bare "<svg>", which has no size to read.
            if (std::isspace(static_cast<unsigned char>(svg[at + 4])) != 0) {
                break;
            }
            at += 4;
        }
        root.attributesBegin = at + 4;
        std::optional<float> width;
        std::optional<float> height;
        std::optional<std::string_view> viewBox;
        bool aligned = false;
        size_t i = root.attributesBegin;
        while (true) {
            while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i])) != 0) {
                ++i;
            }
            if (i >= svg.size()) {
                return std::nullopt;
            }
            if (svg[i] == '>' || svg[i] == '/') {
                // Kept at the '>' or '/', so that whatever is appended from here still closes the
                // tag.
                root.attributesEnd = i;
                break;
            }
            const size_t nameBegin = i;
            const std::optional<SvgAttribute> attribute = ReadSvgAttribute(svg, i);
            if (!attribute) {
                return std::nullopt;
            }
            const auto [name, value] = *attribute;
            if (name == "width") {
                width = Pixels(value);
                // The span covers the name through the closing quote, since SizedTo cuts out the
                // entire attribute.
                root.sizeSpans.emplace_back(nameBegin, i);
            } else if (name == "height") {
                height = Pixels(value);
                root.sizeSpans.emplace_back(nameBegin, i);
            } else if (name == "viewBox") {
                viewBox = value;
                root.viewBoxSpan = {nameBegin, i};
            } else if (name == "preserveAspectRatio") {
                aligned = true;
            }
        }
        if (!width || !height) {
            return std::nullopt;
        }
        root.widthValue = *width;
        root.heightValue = *height;
        // A picture 24.2 wide takes 25 pixels; the unrounded size is kept beside it for the view.
        root.width = static_cast<int>(std::ceil(*width));
        root.height = static_cast<int>(std::ceil(*height));
        root.hasViewBox = viewBox.has_value();
        // An explicit preserveAspectRatio rules out stretching, whatever its value.
        root.scales = !aligned;
        // Without a viewBox one unit is one pixel, so the view is the picture's own size; a
        // viewBox replaces this below.
        root.view[2] = *width;
        root.view[3] = *height;
        if (viewBox) {
            // A view of another shape than the picture is fitted inside it with margins, which
            // stretching would not keep.
            std::string numbers(*viewBox);
            std::replace(numbers.begin(), numbers.end(), ',', ' ');
            float box[4] = {};
            char* cursor = numbers.data();
            // Each number is read from where the last one ended, so "0 0 100" fails at the fourth,
            // where strtof makes no progress.
            for (float& number : box) {
                char* end = nullptr;
                number = std::strtof(cursor, &end);
                if (end == cursor) {
                    return std::nullopt;
                }
                cursor = end;
            }
            std::copy(std::begin(box), std::end(box), std::begin(root.view));
            // The shapes are compared with a relative tolerance of one in ten thousand. A 200x100
            // picture with a 400x200 view has the ratio 2 on both sides and scales; with a 100x100
            // view it does not.
            root.scales = root.scales && box[2] > 0.0f && box[3] > 0.0f &&
                          std::fabs(box[2] / box[3] - *width / *height) <= 1e-4f * (*width / *height);
        }
        return root;
    }

    // The picture with its outer element asking for `width` x `height`, the view stretched to fill it;
    // or only `region` of that, the view cut down to what lands there. `body` stands for everything
    // after the outer tag.
    std::string SizedTo(const std::string& svg, int toWidth, int toHeight, Texture::Region region,
                        std::optional<std::string_view> body = std::nullopt) const {
        // The offsets in this object index `svg`, so it must be the very text that Find read.
        const bool whole =
            region.x == 0 && region.y == 0 && region.width == toWidth && region.height == toHeight;
        std::string attributes = " width=\"" + std::to_string(region.width) + "\" height=\"" +
                                 std::to_string(region.height) + "\" preserveAspectRatio=\"none\"";
        std::vector<std::pair<size_t, size_t>> leftOut = sizeSpans;
        // The unrounded original size becomes the view, so that the drawing is scaled to the new
        // size; with only a new width and height it would keep its scale and fill a corner or be
        // cut off. A picture with a viewBox keeps its own, which already does this.
        if (whole && !hasViewBox) {
            attributes +=
                " viewBox=\"0 0 " + std::to_string(widthValue) + " " + std::to_string(heightValue) + "\"";
        } else if (!whole) {
            // View units per pixel. A view 100 units wide made 200 pixels wide gives 0.5, so a
            // region at x 40, 20 pixels wide, shows the view from 20 over a width of 10.
            const double perX = static_cast<double>(view[2]) / toWidth;
            const double perY = static_cast<double>(view[3]) / toHeight;
            attributes += " viewBox=\"" + Number(view[0] + region.x * perX) + " " +
                          Number(view[1] + region.y * perY) + " " + Number(region.width * perX) + " " +
                          Number(region.height * perY) + "\"";
            if (hasViewBox) {
                leftOut.push_back(viewBoxSpan);
                // The loop below copies the text between the spans from left to right, so they
                // must be in order; the viewBox may stand before, between or after the size
                // attributes.
                std::sort(leftOut.begin(), leftOut.end());
            }
        }
        // The reader takes the last of two attributes of one name: the old ones are left out.
        std::string tag;
        size_t from = attributesBegin;
        for (const auto& [begin, end] : leftOut) {
            tag += svg.substr(from, begin - from);
            from = end;
        }
        tag += svg.substr(from, attributesEnd - from);
        // The new attributes go straight after "<svg", followed by what remains of the old ones.
        std::string sized = svg.substr(0, attributesBegin) + attributes + tag;
        // Both the given body and the original text start at attributesEnd, so each brings the
        // tag's own closing.
        if (body) {
            sized += *body;
        } else {
            sized += svg.substr(attributesEnd);
        }
        return sized;
    }

    // As many digits as a float holds, so that a view cut into parts scales as the whole does.
    static std::string Number(double value) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.9g", value);
        return text.data();
    }
};

// The shapes a part of a picture can leave out: drawing elements whose box follows from their own
// attributes. The rasteriser goes over every shape of the picture for every part it makes (a
// background has over a thousand), while a shape wholly outside a part leaves that part's pixels as
// they are: without it, the part comes out the same, byte for byte, and several times faster. What the
// scan does not follow (transforms but moves, units, arcs and smooth curves, styles, entities) stays
// in every part.
class SvgShapes {
public:
    // Walks the elements with a stack of open tags and records each self-closing shape whose box
    // is known. A shape it can't place is just not recorded and so stays in every part; broken
    // nesting or syntax it can't read makes it give up on the picture.
    static std::optional<SvgShapes> Find(std::string_view svg, const SvgRoot& root) {
        // Entities, CDATA and style sheets can change what the markup means in ways that reading
        // tags alone does not show.
        for (const char* unknown : {"<!DOCTYPE", "<!ENTITY", "<![CDATA[", "<style"}) {
            if (svg.find(unknown) != std::string_view::npos) {
                return std::nullopt;
            }
        }
        SvgShapes found;
        // Taken over the whole text, so a stroke inherited from a group is covered as well. The
        // floors of 1 and 4 used below are SVG's defaults for the two properties: with a width of
        // 3 and no limit given, the reach is 3 * 4 / 2 = 6 units.
        const std::optional<double> width = Largest(svg, "stroke-width");
        const std::optional<double> miter = Largest(svg, "stroke-miterlimit");
        if (!width || !miter) {
            return std::nullopt;
        }
        // A miter reaches out by the limit times half the width; caps and round joins by less.
        found._reach = std::max(*width, 1.0) * std::max(*miter, 4.0) / 2.0;

        // An element whose closing tag has not come yet, with the sum of the moves from the root
        // down to it.
        struct Open {
            std::string_view name;
            double x = 0.0;
            double y = 0.0;
            bool follows = true; // whether the shapes inside are placed by nothing but the moves above
        };
        // Starts with the outer element, whose tag SvgRoot has already read. Its closing tag
        // empties the stack and ends the walk.
        std::vector<Open> open{{"svg", 0.0, 0.0, true}};
        size_t at = root.attributesEnd;
        // A '/' here means the outer element closes itself and has no content.
        if (at >= svg.size() || svg[at] != '>') {
            return std::nullopt;
        }
        ++at;
        while (!open.empty()) {
            at = svg.find('<', at);
            if (at == std::string_view::npos) {
                return std::nullopt;
            }
            // Comments are stepped over so that tags written inside them do not disturb the stack.
            if (svg.substr(at, 4) == "<!--") {
                at = svg.find("-->", at);
                if (at == std::string_view::npos) {
                    return std::nullopt;
                }
                continue;
            }
            if (svg.substr(at, 2) == "<?") {
                at = svg.find("?>", at);
                if (at == std::string_view::npos) {
                    return std::nullopt;
                }
                continue;
            }
            std::optional<Tag> tag = ReadTag(svg, at);
            if (!tag) {
                return std::nullopt;
            }
            const size_t begin = at;
            at = tag->end;
            if (tag->closing) {
                // A closing tag that does not match means the nesting was misread, and the moves
                // summed so far can't be relied on.
                if (tag->name != open.back().name) {
                    return std::nullopt;
                }
                open.pop_back();
                continue;
            }
            // Points into the stack, so it must not be used after the push_back below, which may
            // move the elements; that branch ends right after it.
            const Open& parent = open.back();
            bool transformed = false; // by its own attribute
            bool styled = false;      // by a transform in its style, which this does not follow
            for (const auto& [name, value] : tag->attributes) {
                transformed = transformed || name == "transform";
                styled = styled || (name == "style" && value.find("transform") != std::string_view::npos);
            }
            const bool moved = !transformed && !styled;
            if (!tag->selfClosing) {
                // Only a <g> passes its placing on. Shapes in other containers, such as <defs> or
                // <clipPath>, may be drawn elsewhere or not directly, so they are never recorded.
                Open inside{tag->name, parent.x, parent.y, parent.follows && tag->name == "g" && !styled};
                if (inside.follows && transformed) {
                    const std::optional<std::pair<double, double>> by = Translation(*tag);
                    inside.follows = inside.follows && by.has_value();
                    // Moves add up: translate(10 5) inside translate(1 2) places its shapes at
                    // (11, 7).
                    if (by) {
                        inside.x += by->first;
                        inside.y += by->second;
                    }
                }
                open.push_back(inside);
                continue;
            }
            // A shape with a transform of its own is left unrecorded, even if that is a plain
            // move.
            if (!parent.follows || !moved) {
                continue;
            }
            if (std::optional<Bounds> bounds = ShapeBounds(*tag)) {
                // The box is shifted by the group's moves into the view's units, the ones Body
                // compares in.
                found._shapes.push_back({begin, at, bounds->left + parent.x, bounds->top + parent.y,
                                         bounds->right + parent.x, bounds->bottom + parent.y});
            }
        }
        // With nothing to leave out, the caller uses the original text after the tag instead of
        // building a copy.
        if (found._shapes.empty()) {
            return std::nullopt;
        }
        return found;
    }

    // The text after the outer tag with the shapes that lie wholly outside `region` of the picture made
    // at `width` x `height` left out.
    std::string Body(std::string_view svg, const SvgRoot& root, int width, int height,
                     Texture::Region region) const {
        // With a 100-unit view made 200 pixels wide, a pixel is 0.5 units. For a region at x 100,
        // 50 wide, and a reach of 2, the kept range runs from 98 * 0.5 - 2 = 47 to 152 * 0.5 + 2 =
        // 78, so a shape spanning 10 to 40 is left out.
        const double perX = static_cast<double>(root.view[2]) / width;
        const double perY = static_cast<double>(root.view[3]) / height;
        // A shape's edge colours the pixel it passes through; two pixels more leave room for rounding.
        const double left = root.view[0] + (region.x - 2) * perX - _reach;
        const double right = root.view[0] + (region.x + region.width + 2) * perX + _reach;
        const double top = root.view[1] + (region.y - 2) * perY - _reach;
        const double bottom = root.view[1] + (region.y + region.height + 2) * perY + _reach;
        std::string body;
        body.reserve(svg.size() - root.attributesEnd);
        size_t from = root.attributesEnd;
        // The shapes were recorded in text order and, being self-closing, never contain one
        // another, so `from` only moves forward.
        for (const Shape& shape : _shapes) {
            // The comparisons are strict: a shape that just touches the range is kept.
            if (shape.right < left || shape.left > right || shape.bottom < top || shape.top > bottom) {
                // Copies the text up to the shape, then jumps past the shape's own text.
                body.append(svg.substr(from, shape.begin - from));
                from = shape.end;
            }
        }
        body.append(svg.substr(from));
        return body;
    }

private:
    struct Shape {
        size_t begin = 0; // the element's text
        size_t end = 0;
        double left = 0.0; // its box in the view's units
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;
    };
    // Starts inside out, so the first point added sets all sides, and left > right means that no
    // point was added.
    struct Bounds {
        double left = std::numeric_limits<double>::infinity();
        double top = std::numeric_limits<double>::infinity();
        double right = -std::numeric_limits<double>::infinity();
        double bottom = -std::numeric_limits<double>::infinity();

        void Add(double x, double y) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    };
    // The name and attributes are views into the scanned text and are valid only as long as it is.
    struct Tag {
        std::string_view name;
        std::vector<std::pair<std::string_view, std::string_view>> attributes;
        bool closing = false;
        bool selfClosing = false;
        size_t end = 0; // just after its '>'
    };

    static bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    // Reads the tag whose '<' is at `at`. Attribute values are read as quoted strings, so a '>'
    // inside one does not end the tag.
    static std::optional<Tag> ReadTag(std::string_view svg, size_t at) {
        Tag tag;
        size_t i = at + 1;
        if (i < svg.size() && svg[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const size_t nameBegin = i;
        while (i < svg.size() && !Space(svg[i]) && svg[i] != '>' && svg[i] != '/') {
            ++i;
        }
        tag.name = svg.substr(nameBegin, i - nameBegin);
        if (tag.name.empty()) {
            return std::nullopt;
        }
        while (true) {
            while (i < svg.size() && Space(svg[i])) {
                ++i;
            }
            if (i >= svg.size()) {
                return std::nullopt;
            }
            if (svg[i] == '>') {
                tag.end = i + 1;
                return tag;
            }
            if (svg[i] == '/') {
                // A '/' is accepted only directly before '>', and not in a tag that already began
                // with one.
                if (tag.closing || i + 1 >= svg.size() || svg[i + 1] != '>') {
                    return std::nullopt;
                }
                tag.selfClosing = true;
                tag.end = i + 2;
                return tag;
            }
            // A closing tag holds nothing but its name.
            if (tag.closing) {
                return std::nullopt;
            }
            const std::optional<SvgAttribute> attribute = ReadSvgAttribute(svg, i);
            if (!attribute) {
                return std::nullopt;
            }
            tag.attributes.emplace_back(attribute->name, attribute->value);
        }
    }

    // The number at `i` (after spaces and a comma), as SVG writes numbers: no units, no hex, no names.
    static std::optional<double> Number(std::string_view text, size_t& i) {
        while (i < text.size() && (Space(text[i]) || text[i] == ',')) {
            ++i;
        }
        // The number starts here, and `i` ends just past it. A sign or a second dot ends the
        // number before it, so "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5.
        const size_t begin = i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        // Counts digits on both sides of the dot: ".5" and "5." are numbers, a lone "." or "-" is
        // not.
        size_t digits = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
            ++digits;
        }
        if (i < text.size() && text[i] == '.') {
            for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
                ++digits;
            }
        }
        if (digits == 0) {
            return std::nullopt;
        }
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            size_t exponent = i + 1;
            if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
                ++exponent;
            }
            if (exponent >= text.size() || std::isdigit(static_cast<unsigned char>(text[exponent])) == 0) {
                return std::nullopt; // "em", "ex" or a stray letter
            }
            for (i = exponent; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
                 ++i) {
            }
        }
        // Only characters checked above are passed on, so strtod never sees the hex or named
        // values it would otherwise accept. The copy gives it a terminated string.
        const double number = std::strtod(std::string(text.substr(begin, i - begin)).c_str(), nullptr);
        if (!std::isfinite(number)) {
            return std::nullopt;
        }
        return number;
    }

    // An attribute's value that is one plain number (pixels may say so).
    static std::optional<double> Plain(std::string_view value) {
        size_t i = 0;
        const std::optional<double> number = Number(value, i);
        if (value.substr(i, 2) == "px") {
            i += 2;
        }
        while (i < value.size() && Space(value[i])) {
            ++i;
        }
        // Text left over means a unit or a second number: "12" and "12px " pass, "12%" and "1 2"
        // do not.
        if (!number || i != value.size()) {
            return std::nullopt;
        }
        return number;
    }

    // The largest value given to `property` anywhere, as an attribute or in a style; 0 when never
    // given; nothing when one can't be read.
    static std::optional<double> Largest(std::string_view svg, std::string_view property) {
        // A plain text search, so it finds both stroke-width="2" and stroke-width:2. Where the
        // name is not followed by '=' or ':', for instance in a longer name or in ordinary text,
        // the search gives up.
        double largest = 0.0;
        for (size_t at = svg.find(property); at != std::string_view::npos;
             at = svg.find(property, at + property.size())) {
            size_t i = at + property.size();
            while (i < svg.size() && Space(svg[i])) {
                ++i;
            }
            if (i >= svg.size() || (svg[i] != '=' && svg[i] != ':')) {
                return std::nullopt;
            }
            ++i;
            while (i < svg.size() && (Space(svg[i]) || svg[i] == '"' || svg[i] == '\'')) {
                ++i;
            }
            const std::optional<double> number = Number(svg, i);
            // The number must end cleanly, or "50%" would be taken for 50 units.
            const bool ends = i >= svg.size() || svg[i] == '"' || svg[i] == '\'' || svg[i] == ';' ||
                              Space(svg[i]) || svg.substr(i, 2) == "px";
            if (!number || !ends) {
                return std::nullopt;
            }
            largest = std::max(largest, std::fabs(*number));
        }
        return largest;
    }

    // The move made by the tag's transform: "translate(5)" gives (5, 0) and "translate(3,4)" gives
    // (3, 4). Anything else, such as "translate(3) scale(2)", gives nothing, and the group's
    // shapes then stay in every part.
    static std::optional<std::pair<double, double>> Translation(const Tag& tag) {
        if (std::count_if(tag.attributes.begin(), tag.attributes.end(),
                          [](const auto& attribute) { return attribute.first == "transform"; }) > 1) {
            return std::nullopt; // the reader would apply both
        }
        for (const auto& [name, value] : tag.attributes) {
            if (name != "transform") {
                continue;
            }
            size_t i = 0;
            while (i < value.size() && Space(value[i])) {
                ++i;
            }
            if (value.substr(i, 10) != "translate(") {
                return std::nullopt;
            }
            i += 10;
            const std::optional<double> x = Number(value, i);
            std::optional<double> y = 0.0;
            // Looks ahead without moving `i`, to tell a missing y, which counts as 0, from one
            // that can't be read.
            size_t next = i;
            while (next < value.size() && (Space(value[next]) || value[next] == ',')) {
                ++next;
            }
            if (next < value.size() && value[next] != ')') {
                y = Number(value, i);
            }
            while (i < value.size() && Space(value[i])) {
                ++i;
            }
            if (!x || !y || i >= value.size() || value[i] != ')') {
                return std::nullopt;
            }
            for (++i; i < value.size(); ++i) {
                if (!Space(value[i])) {
                    return std::nullopt; // a second transform after it
                }
            }
            return std::make_pair(*x, *y);
        }
        return std::make_pair(0.0, 0.0);
    }

    // The box of every point a path's outline passes through or is pulled towards; nothing for what
    // this does not follow.
    static std::optional<Bounds> PathBounds(std::string_view d) {
        // A Bézier curve stays within the hull of its end and control points, so taking in all of
        // them gives a box that holds the curve, though it may be larger than needed.
        Bounds bounds;
        double x = 0.0;
        double y = 0.0;
        double startX = 0.0;
        double startY = 0.0;
        char command = 0;
        size_t i = 0;
        while (true) {
            while (i < d.size() && (Space(d[i]) || d[i] == ',')) {
                ++i;
            }
            if (i >= d.size()) {
                break;
            }
            if (std::isalpha(static_cast<unsigned char>(d[i])) != 0) {
                // A letter stays in force for the numbers after it until the next letter, so "L1 1
                // 2 2" draws two lines.
                command = d[i++];
                if (command == 'Z' || command == 'z') {
                    // Closing returns to the start of the subpath, from where a following relative
                    // command counts. Clearing the command makes numbers directly after a Z an
                    // error.
                    x = startX;
                    y = startY;
                    command = 0;
                    continue;
                }
            } else if (command == 0) {
                return std::nullopt;
            }
            const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
            // Lower-case commands count from the current point: "m10 10 l5 0 v5 z" passes (10,
            // 10), (15, 10) and (15, 15).
            const double fromX = relative ? x : 0.0;
            const double fromY = relative ? y : 0.0;
            int pairs = 0;
            switch (std::tolower(static_cast<unsigned char>(command))) {
            case 'm':
            case 'l':
                pairs = 1;
                break;
            case 'q':
                pairs = 2;
                break;
            case 'c':
                pairs = 3;
                break;
            case 'h':
            case 'v': {
                const std::optional<double> to = Number(d, i);
                if (!to) {
                    return std::nullopt;
                }
                if (command == 'h' || command == 'H') {
                    x = *to + fromX;
                } else {
                    y = *to + fromY;
                }
                bounds.Add(x, y);
                // The point is already added, so this goes on with the outer loop and skips the
                // reading of pairs.
                continue;
            }
            default:
                return std::nullopt; // arcs, smooth curves (their control point is implied), the unknown
            }
            // The pairs of one curve all count from the point before it, which is why fromX and
            // fromY stay fixed here while x and y move on. From (10, 10), "c1 1 2 2 3 0" adds (11,
            // 11), (12, 12) and (13, 10), and the last is the new current point.
            for (int p = 0; p < pairs; ++p) {
                const std::optional<double> px = Number(d, i);
                const std::optional<double> py = Number(d, i);
                if (!px || !py) {
                    return std::nullopt;
                }
                bounds.Add(*px + fromX, *py + fromY);
                x = *px + fromX;
                y = *py + fromY;
            }
            if (command == 'm' || command == 'M') {
                // Only the first pair after a move starts the subpath; the pairs that follow it
                // are lines, as SVG has it.
                startX = x;
                startY = y;
                command = command == 'm' ? 'l' : 'L';
            }
        }
        // A path without points draws nothing; one point at the origin keeps its box finite.
        if (bounds.left > bounds.right) {
            bounds.Add(0.0, 0.0);
        }
        return bounds;
    }

    // The box of a basic shape in its own coordinates, without its stroke. Elements not handled
    // here, such as text, images or <use>, give nothing and so stay in every part, as does a shape
    // with a size in other units.
    static std::optional<Bounds> ShapeBounds(const Tag& tag) {
        std::vector<std::pair<std::string_view, double>> numbers;
        std::string_view path;
        std::string_view points;
        for (const auto& [name, value] : tag.attributes) {
            if (name == "d") {
                path = value;
            } else if (name == "points") {
                points = value;
            } else if (name == "x" || name == "y" || name == "width" || name == "height" || name == "cx" ||
                       name == "cy" || name == "r" || name == "rx" || name == "ry" || name == "x1" ||
                       name == "y1" || name == "x2" || name == "y2") {
                const std::optional<double> number = Plain(value);
                if (!number) {
                    return std::nullopt;
                }
                numbers.emplace_back(name, *number); // the last of two of one name counts
            }
        }
        // Goes through all entries without stopping at a match, so the last one wins; an attribute
        // not given counts as 0.
        const auto get = [&numbers](std::string_view name) {
            double value = 0.0;
            for (const auto& [which, number] : numbers) {
                if (which == name) {
                    value = number;
                }
            }
            return value;
        };
        Bounds bounds;
        if (tag.name == "rect") {
            bounds.Add(get("x"), get("y"));
            bounds.Add(get("x") + get("width"), get("y") + get("height"));
        } else if (tag.name == "circle" || tag.name == "ellipse") {
            // The largest radius is used both ways, so a flat ellipse gets too large a box but
            // never too small a one: radii of 10 and 3 give 20 by 20.
            const double r = std::max({std::fabs(get("r")), std::fabs(get("rx")), std::fabs(get("ry"))});
            bounds.Add(get("cx") - r, get("cy") - r);
            bounds.Add(get("cx") + r, get("cy") + r);
        } else if (tag.name == "line") {
            bounds.Add(get("x1"), get("y1"));
            bounds.Add(get("x2"), get("y2"));
        } else if (tag.name == "polyline" || tag.name == "polygon") {
            size_t i = 0;
            // Reads x and y in pairs up to the end of the list; an odd count leaves the last y
            // missing and gives nothing.
            while (true) {
                while (i < points.size() && (Space(points[i]) || points[i] == ',')) {
                    ++i;
                }
                if (i >= points.size()) {
                    break;
                }
                const std::optional<double> px = Number(points, i);
                const std::optional<double> py = Number(points, i);
                if (!px || !py) {
                    return std::nullopt;
                }
                bounds.Add(*px, *py);
            }
            if (bounds.left > bounds.right) {
                bounds.Add(0.0, 0.0);
            }
        } else if (tag.name == "path") {
            return PathBounds(path);
        } else {
            return std::nullopt;
        }
        return bounds;
    }

    std::vector<Shape> _shapes;
    double _reach = 0.0; // how far a stroke may reach past its shape's box, in the view's units
};

// Extra pixels made on each side of a part, as far as the picture reaches.
constexpr int kPartMargin = 2;

// The SVG rasterised at `width` x `height` as RGBA bytes; throws RenderError.
std::vector<uint8_t> Rasterise(const std::string& svg, const std::string& what, int width, int height) {
    // The stream reads straight from the string's memory, so `svg` must stay unchanged until the
    // stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        throw RenderError("Could not read image " + what + ": " + SDL_GetError());
    }
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    Raster raster = ToRaster(surface, what);
    // The caller works out row offsets from the size it asked for, so a raster of another size
    // would be copied from the wrong places.
    if (raster.width != width || raster.height != height) {
        throw RenderError("Image " + what + " came out " + std::to_string(raster.width) + "x" +
                          std::to_string(raster.height) + ", not " + std::to_string(width) + "x" +
                          std::to_string(height) + ".");
    }
    // A member of a local is not moved on return by itself; without the move all the pixels would
    // be copied.
    return std::move(raster.rgba);
}

} // namespace

// Throws when the file is missing or can't be read. For an SVG with a plain pixel size nothing is
// rasterised here, so a fault in its drawing shows only when the callback runs.
std::shared_ptr<Texture> ImageFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw RenderError("Image file not found: " + file.string());
    }
    if (LowerExtension(file) == ".svg") {
        std::ifstream stream(file, std::ios::binary);
        // Shared so that the callback keeps the text alive after this function returns; the root
        // and the shapes hold offsets into it, not views.
        auto text = std::make_shared<const std::string>(std::istreambuf_iterator<char>(stream),
                                                        std::istreambuf_iterator<char>());
        if (stream.bad()) {
            throw RenderError("Could not read image " + file.string());
        }
        // Without a plain pixel size the file is read again below and rasterised whole.
        if (auto root = SvgRoot::Find(*text)) {
            const std::string what = file.string();
            // Scanned once here and used for each part. The optional inside is empty when no shape
            // can be left out.
            auto shapes = std::make_shared<const std::optional<SvgShapes>>(SvgShapes::Find(*text, *root));
            return Texture::Deferred(
                root->width, root->height,
                [text, root = *root, shapes, what](int width, int height, Texture::Region region) {
                    // The whole picture at its own size is made from the original text, with no
                    // rewritten tag.
                    if (width == root.width && height == root.height && region.x == 0 && region.y == 0 &&
                        region.width == width && region.height == height) {
                        return Rasterise(*text, what, width, height);
                    }
                    // The rasteriser leaves out what reaches past a picture's right and bottom edges, so a
                    // part is made with a margin that it then drops.
                    const Texture::Region made{std::max(region.x - kPartMargin, 0),
                                               std::max(region.y - kPartMargin, 0),
                                               std::min(region.x + region.width + kPartMargin, width) -
                                                   std::max(region.x - kPartMargin, 0),
                                               std::min(region.y + region.height + kPartMargin, height) -
                                                   std::max(region.y - kPartMargin, 0)};
                    // In a 100-pixel-wide picture, a region from 0 to 50 is made from 0 to 52, and
                    // one from 50 to 100 from 48 to 100. Body and SizedTo get this widened region,
                    // so both work from the same view.
                    const std::string sized =
                        shapes->has_value() ? root.SizedTo(*text, width, height, made,
                                                           (*shapes)->Body(*text, root, width, height, made))
                                            : root.SizedTo(*text, width, height, made);
                    std::vector<uint8_t> rgba = Rasterise(sized, what, made.width, made.height);
                    // With no margin on any side, as when the region is the whole picture at
                    // another size, the pixels are already the answer.
                    if (made.x == region.x && made.y == region.y && made.width == region.width &&
                        made.height == region.height) {
                        return rgba;
                    }
                    std::vector<uint8_t> part(static_cast<size_t>(region.width) *
                                              static_cast<size_t>(region.height) * 4);
                    // Copies the region out of the larger raster. Its first pixel lies region.x -
                    // made.x columns and region.y - made.y rows in: 2 away from the edges, 0 at
                    // the left or top edge.
                    for (int y = 0; y < region.height; ++y) {
                        std::memcpy(part.data() +
                                        static_cast<size_t>(y) * static_cast<size_t>(region.width) * 4,
                                    rgba.data() + (static_cast<size_t>(y + region.y - made.y) *
                                                       static_cast<size_t>(made.width) +
                                                   static_cast<size_t>(region.x - made.x)) *
                                                      4,
                                    static_cast<size_t>(region.width) * 4);
                    }
                    return part;
                },
                file.filename().string(), root->scales);
        }
    }
    // Takes the other image formats and the SVGs whose size only the rasteriser can tell.
    return ToTexture(ReadSurface(file), file.string(), file.filename().string());
}

// Rasterises at once, at the size the text itself gives, so `svg` is not needed after the call.
// The name serves both the error messages and the texture.
std::shared_ptr<Texture> ImageFile::FromSvgText(std::string_view svg, const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        throw RenderError("Could not read image " + name + ": " + SDL_GetError());
    }
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return ToTexture(surface, name, name);
}

void ImageFile::SavePng(const std::filesystem::path& file, const PixelBuffer& pixels) {
    // SDL is given a bare pointer and trusts the sizes passed with it, so the buffer must hold
    // exactly width * height pixels of four bytes.
    if (pixels.Empty() ||
        pixels.rgba.size() != static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4) {
        throw RenderError("No frame to save as " + file.string() + ".");
    }
    // SDL only reads the pixels, whatever the constness of its parameter says.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        throw RenderError("Could not prepare " + file.string() + ": " + SDL_GetError());
    }
    // Written beside the target, as "shot.png.tmp" for "shot.png", and renamed once complete, so a
    // failed write leaves an earlier file under the final name as it was.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int written = IMG_SavePNG(surface, temporary.string().c_str());
    // Frees only the surface; the pixels still belong to the caller's buffer.
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written != 0) {
        std::filesystem::remove(temporary, error);
        throw RenderError("Could not write " + file.string() + ": " + SDL_GetError());
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Kept before the clean-up, which reuses `error` and would overwrite the reason.
        const std::string reason = error.message();
        std::filesystem::remove(temporary, error);
        throw RenderError("Could not write " + file.string() + ": " + reason);
    }
}

} // namespace engine::render
