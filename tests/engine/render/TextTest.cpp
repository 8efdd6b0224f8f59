// Fonts, measuring and wrapping, and the rendered-text cache.
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

// Single spaces and no newlines, so lines joined with one space can be compared with the original.
constexpr const char* kSentence = "Place blocks on the board and clear full rows and columns to score";

// Whether every byte sequence of the text is whole UTF-8 (no character split across lines).
bool IsWholeUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3, which starts "é", gives 2, and plain ASCII gives 1. A
    // byte from 0x80 to 0xBF can only continue a character, so as a lead it gives 0.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : lead >= 0x80 ? 0 : 1;
    // Refusing length 0 also keeps the loop from standing still, and the second check keeps the
    // reads below inside the text.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      // Continuation bytes have 10 as their two top bits.
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

TEST(FontsTest, BothFacesResolveToFilesThatOpen) {
  for (const FontId font : {FontId::Display, FontId::Body}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Fonts::File(font)));
    EXPECT_NE(Fonts::Get(font, 32), nullptr);
    EXPECT_GT(Fonts::LineHeight(font, 32), 20);
  }
}

TEST(FontsTest, WidthGrowsWithTheTextAndTheSize) {
  const int one = Fonts::Measure(FontId::Body, 32, "8").width;
  const int four = Fonts::Measure(FontId::Body, 32, "8888").width;
  const int bigger = Fonts::Measure(FontId::Body, 64, "8888").width;
  EXPECT_GT(one, 0);
  // The bounds are loose on purpose of rounding: four digits need only exceed three widths, and
  // double the size only one and a half times the width.
  EXPECT_GT(four, 3 * one);
  EXPECT_GT(bigger, four + four / 2);
  EXPECT_EQ(Fonts::Measure(FontId::Body, 32, "").width, 0);
  // Empty text still counts as one line.
  EXPECT_EQ(Fonts::Measure(FontId::Body, 32, "").lineCount, 1);
}

TEST(FontsTest, WrappingKeepsEveryLineWithinTheWidth) {
  const TextMetrics single = Fonts::Measure(FontId::Body, 32, kSentence);
  EXPECT_EQ(single.lineCount, 1);
  const int wrap = single.width / 3;
  const TextMetrics wrapped = Fonts::Measure(FontId::Body, 32, kSentence, wrap);
  EXPECT_GE(wrapped.lineCount, 3);
  EXPECT_LE(wrapped.width, wrap);
  // Each extra line adds exactly one line height, whatever the single line's own height is.
  EXPECT_EQ(wrapped.height - single.height, (wrapped.lineCount - 1) * wrapped.lineHeight);
  std::string joined;
  for (const std::string& line : Fonts::WrapLines(FontId::Body, 32, kSentence, wrap)) {
    EXPECT_LE(Fonts::LineWidth(FontId::Body, 32, line), wrap) << line;
    // The space at each break is dropped from the lines, so it is put back between them before
    // comparing.
    joined += joined.empty() ? line : " " + line;
  }
  EXPECT_EQ(joined, kSentence);  // breaks only replace spaces
}

TEST(FontsTest, NewlinesAndLongWordsBreakLines) {
  // The empty line between the two newlines counts, which makes four.
  EXPECT_EQ(Fonts::Measure(FontId::Body, 24, "one\ntwo\n\nfour").lineCount, 4);
  // A word wider than the line breaks between characters, never inside a UTF-8 sequence.
  const std::string word = "ééééééééééééééééééééé";
  // The width fits three characters with one pixel to spare, so the long word needs many lines.
  const int wrap = Fonts::LineWidth(FontId::Body, 24, "ééé") + 1;
  const auto lines = Fonts::WrapLines(FontId::Body, 24, word, wrap);
  EXPECT_GE(lines.size(), 5u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_TRUE(IsWholeUtf8(line)) << line;
    EXPECT_FALSE(line.empty());
    // Breaks inside a word drop nothing, so the pieces are joined without a space.
    joined += line;
  }
  EXPECT_EQ(joined, word);
}

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = OffscreenRenderer::Create(400, 200);
    ASSERT_NE(renderer_, nullptr);
  }
  std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(TextCacheTest, SameTextIsRenderedOnce) {
  TextCache& texts = renderer_->Texts();
  const RenderedText a = texts.Get(FontId::Display, 40, "1234");
  // Built at run time from two parts, so the match must come from the characters and not from the
  // address of a literal.
  const RenderedText b = texts.Get(FontId::Display, 40, std::string("12") + "34");
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(texts.RenderCount(), 1);
  const TextMetrics m = Fonts::Measure(FontId::Display, 40, "1234");
  EXPECT_EQ(a.width, m.width);
  EXPECT_EQ(a.height, m.height);
  // Any part of the key makes another text.
  texts.Get(FontId::Body, 40, "1234");
  texts.Get(FontId::Display, 41, "1234");
  texts.Get(FontId::Display, 40, "1234", 10);
  texts.Get(FontId::Display, 40, "1234", 0, TextAlign::Center);
  // The first text plus four variants, differing in font, size, wrap width and alignment, make
  // five renders.
  EXPECT_EQ(texts.RenderCount(), 5);
}

TEST_F(TextCacheTest, LeastRecentlyUsedTextGoesFirst) {
  TextCache& texts = renderer_->Texts();
  texts.SetCapacity(2);
  texts.Get(FontId::Body, 20, "a");
  texts.Get(FontId::Body, 20, "b");
  // This use makes "a" newer than "b", so the next new text pushes out "b" although "a" was added
  // first.
  texts.Get(FontId::Body, 20, "a");
  texts.Get(FontId::Body, 20, "c");  // evicts "b"
  EXPECT_EQ(texts.Size(), 2u);
  texts.Get(FontId::Body, 20, "a");
  // Still 3, so "a" came from the cache. "b" then has to be rendered again, which makes 4.
  EXPECT_EQ(texts.RenderCount(), 3);
  texts.Get(FontId::Body, 20, "b");
  EXPECT_EQ(texts.RenderCount(), 4);
}

TEST_F(TextCacheTest, TextDrawsInTheTintColour) {
  renderer_->BeginFrame(Color::Black());
  const RenderedText text = renderer_->Texts().Get(FontId::Display, 80, "MMMM");
  renderer_->DrawText(text, {10, 10}, Color{1, 0.5f, 0, 1});
  const Image frame = renderer_->Capture();
  int solid = 0;
  for (int y = 10; y < 10 + text.height; ++y) {
    for (int x = 10; x < 10 + text.width; ++x) {
      const Image::Pixel p = frame.AtBottomUp(x, y);
      // Only fully covered pixels reach 255 in red. Glyph edges blend with the black background
      // and would fail the colour check, so they are skipped.
      if (p.r == 255) {
        ++solid;
        EXPECT_NEAR(p.g, 128, 2);
        EXPECT_EQ(p.b, 0);
      }
    }
  }
  // Without this the test would pass when no text was drawn, as the checks in the loop would not
  // run.
  EXPECT_GT(solid, 100);
  EXPECT_EQ(frame.AtBottomUp(10 + text.width + 2, 20), (Image::Pixel{0, 0, 0, 255}));
}

TEST_F(TextCacheTest, EmptyTextHasAHeightButNoTexture) {
  const RenderedText empty = renderer_->Texts().Get(FontId::Body, 30, "");
  EXPECT_EQ(empty.texture, nullptr);
  EXPECT_EQ(empty.width, 0);
  // The height remains, so a layout can keep room for a line that has no text yet.
  EXPECT_GT(empty.height, 0);
  renderer_->DrawText(empty, {0, 0}, Color::White());  // nothing to draw, nothing breaks
}

}  // namespace
}  // namespace engine
