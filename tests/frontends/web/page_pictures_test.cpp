// The page's pictures: the display's pictures as the page's build packs them
// (pack_pictures.py) come back as the very bytes the other programs embed.
#include "frontends/web/page_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pictures/resource_ids.h"

namespace zantor::web {
namespace {

using Bytes = std::vector<uint8_t>;

// Taken from this source file's own place, three folders up, so the tests find the assets and the
// script without a path being passed in.
const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path() / "../../..";

// Takes the path as given, so callers add kRoot themselves. A file that cannot be opened gives no
// bytes and no failure here.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A bitmap file's resource: the file without its 14-byte file header.
Bytes resourceOf(const Bytes& file) {
    // The size test comes first, so a short or empty file is neither indexed nor cut. Bytes
    // without the BM mark come back unchanged.
    return file.size() > 14 && file[0] == 'B' && file[1] == 'M'
               ? Bytes(file.begin() + 14, file.end())
               : file;
}

// A resource source held in memory, so a test can give each picture whole, damaged or not at all.
// What find() returns points into the map's own bytes and holds only until that entry is replaced
// or the object goes.
class Pictures : public ResourceSource {
  public:
    std::map<int, Bytes> bitmaps;
    ResourceBytes find(int id, ResourceKind kind) const override {
        const auto it = bitmaps.find(id);
        if (kind != ResourceKind::Bitmap || it == bitmaps.end()) return {};
        return ResourceBytes{it->second.data(), it->second.size()};
    }
};

// A copy that failed becomes empty bytes, so comparing it with a picture's real bytes fails the
// test instead of reading through nothing.
Bytes bytesOf(const BitmapCopy& copy) {
    return copy ? Bytes(copy.data(), copy.data() + copy.size()) : Bytes();
}

// The file name serves twice: under assets for the original and under the packed folder for the
// script's result.
struct Picture {
    int id;
    const char* file;
};
constexpr Picture kDisplayPictures[] = {
    {IDB_AMORT, "amort.bmp"},     {IDB_SHIFT, "shift.bmp"}, {IDB_STATS, "stats.bmp"},
    {IDB_BEGIN, "begin.bmp"},     {IDB_PEND, "pend.bmp"},   {IDB_INPUT, "input.bmp"},
    {IDB_BATTERY, "battery.bmp"}, {IDB_ERROR, "error.bmp"}, {IDB_CASHFLOW, "cashflow.bmp"},
    {IDB_GLYPHS, "glyphs.bmp"},
};

class PagePicturesTest : public ::testing::Test {
  protected:
    // The display's pictures packed once, by the page's own build step.
    static void SetUpTestSuite() {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zantor-page-pictures-" + std::to_string(::getpid()));
        // The script's arguments are the face, the output folder, then the pictures to pack. The
        // quotes keep a path with spaces in one piece.
        std::string command = "python3 '" + (kRoot / "frontends/web/pack_pictures.py").string() +
                              "' '" + (kRoot / "assets/face.bmp").string() + "' '" +
                              folder_.string() + "'";
        // The face is named a second time, now as a picture to pack, because the tests also read
        // its packed form.
        command += " '" + (kRoot / "assets/face.bmp").string() + "'";
        for (const Picture& picture : kDisplayPictures)
            command += " '" + (kRoot / "assets" / picture.file).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    // Nothing is stripped here: the script's packed pictures already lack the 14-byte file header.
    static Bytes packed(const char* file) { return readFile(folder_ / file); }
    static Bytes original(const char* file) {
        return resourceOf(readFile(kRoot / "assets" / file));
    }

    static std::filesystem::path folder_;
};
std::filesystem::path PagePicturesTest::folder_;

TEST_F(PagePicturesTest, EachDisplayPictureIsPackedAndComesBackByteForByte) {
    Pictures stored;
    stored.bitmaps[IDB_FACE] = original("face.bmp");
    for (const Picture& picture : kDisplayPictures)
        stored.bitmaps[picture.id] = packed(picture.file);
    const PagePictures pictures(stored);
    for (const Picture& picture : kDisplayPictures) {
        const Bytes want = original(picture.file);
        // More than a bare 40-byte header, so an asset that could not be read cannot pass by
        // matching an empty copy.
        ASSERT_GT(want.size(), 40u) << picture.file;
        // A bit a pixel, and no colour table of its own.
        EXPECT_LT(stored.bitmaps[picture.id].size() * 4, want.size()) << picture.file;
        EXPECT_EQ(bytesOf(pictures.copyBitmap(picture.id)), want) << picture.file;
    }
    // The face's table serves the others as the face is stored for the page too.
    stored.bitmaps[IDB_FACE] = packed("face.bmp");
    // The same pictures object is asked again after the face's entry was replaced, and must give
    // the same bytes.
    for (const Picture& picture : kDisplayPictures)
        EXPECT_EQ(bytesOf(pictures.copyBitmap(picture.id)), original(picture.file)) << picture.file;
}

TEST_F(PagePicturesTest, TheFaceIsStoredByColumnsAndComesBackByteForByte) {
    Pictures stored;
    stored.bitmaps[IDB_FACE] = packed("face.bmp");
    const Bytes want = original("face.bmp");
    EXPECT_EQ(stored.bitmaps[IDB_FACE].size(), want.size());
    // Equal size but different bytes shows that the face really was reordered. Had the script left
    // it alone, the comparison below would pass without testing anything.
    EXPECT_NE(stored.bitmaps[IDB_FACE], want);
    const PagePictures pictures(stored);
    EXPECT_EQ(bytesOf(pictures.copyBitmap(IDB_FACE)), want);
    // Each copy is whole again, its own.
    const BitmapCopy first = pictures.copyBitmap(IDB_FACE);
    // Asked again while the first copy is still held: a conversion done in place on the stored
    // bytes would come out differently this time.
    EXPECT_EQ(bytesOf(pictures.copyBitmap(IDB_FACE)), bytesOf(first));
}

TEST_F(PagePicturesTest, APackedPictureThatIsNotWholeGivesNone) {
    const Bytes glyphs = packed("glyphs.bmp");
    const Bytes face = original("face.bmp");
    struct Case {
        const char* what;
        Bytes picture;
        Bytes face;
    };
    Bytes wider = glyphs;
    // Offset 4 is the low byte of the width in the bitmap header. At one bit a pixel, 8 more
    // pixels need one more byte in each row.
    wider[4] += 8;  // a byte a row more than the rows hold
    Bytes smallTable = face;
    // Offset 32 is the low byte of the header's count of colour table entries.
    smallTable[32] = 16;  // the face's table of 16 entries, the picture's of 256
    const Case cases[] = {
        {"cut short", Bytes(glyphs.begin(), glyphs.end() - 1), face},
        {"only a header", Bytes(glyphs.begin(), glyphs.begin() + 40), face},
        {"rows missing for its width", wider, face},
        {"another table size", glyphs, smallTable},
        {"no face", glyphs, Bytes()},
    };
    for (const Case& c : cases) {
        Pictures stored;
        stored.bitmaps[IDB_GLYPHS] = c.picture;
        // With no face the entry is left out altogether, so find() takes its path for an unknown
        // id.
        if (!c.face.empty()) stored.bitmaps[IDB_FACE] = c.face;
        EXPECT_FALSE(PagePictures(stored).copyBitmap(IDB_GLYPHS)) << c.what;
    }
}

TEST_F(PagePicturesTest, AFaceByColumnsThatIsNotWholeGivesNone) {
    const Bytes face = packed("face.bmp");
    Bytes wider = face;
    wider[4] += 4;  // four columns more than the bytes hold
    Bytes bigTable = face;
    // Offset 34 is the third byte of the little-endian entry count that starts at 32, so a 1 here
    // adds 65,536.
    bigTable[34] = 1;  // 65,536 + 256 entries declared
    // The cases go wrong in both directions, too few bytes and too many. The last keeps 44 bytes:
    // the 40-byte header and a single 4-byte table entry.
    const std::pair<const char*, Bytes> cases[] = {
        {"cut short", Bytes(face.begin(), face.end() - 1)},
        {"a byte too many",
         [&] {
             Bytes longer = face;
             longer.push_back(0);
             return longer;
         }()},
        {"a column missing for its width", wider},
        {"a table too large", bigTable},
        {"only a header", Bytes(face.begin(), face.begin() + 44)},
    };
    for (const auto& [what, bytes] : cases) {
        Pictures stored;
        stored.bitmaps[IDB_FACE] = bytes;
        EXPECT_FALSE(PagePictures(stored).copyBitmap(IDB_FACE)) << what;
    }
}

TEST_F(PagePicturesTest, APictureThatWouldNotComeBackIsLeftAsItIs) {
    // A face cut short has no whole columns to write.
    const std::filesystem::path folder = folder_ / "odd";
    std::filesystem::create_directories(folder);
    // Read with its file header still on, since the script is given bitmap files and not
    // resources.
    Bytes odd = readFile(kRoot / "assets/face.bmp");
    odd.pop_back();
    const std::filesystem::path picture = folder / "face.bmp";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the script reads it.
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(odd.data()), static_cast<std::streamsize>(odd.size()));
    // The first argument is still the whole face; only the picture to pack is the cut one.
    const std::string command = "python3 '" + (kRoot / "frontends/web/pack_pictures.py").string() +
                                "' '" + (kRoot / "assets/face.bmp").string() + "' '" +
                                (folder / "out").string() + "' '" + picture.string() + "'";
    // A picture it cannot pack is no error for the script: it must still exit with 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Compared with the file as written, its 14-byte header included, which a packed picture would
    // have lost.
    EXPECT_EQ(readFile(folder / "out/face.bmp"), odd);
}

}  // namespace
}  // namespace zantor::web
