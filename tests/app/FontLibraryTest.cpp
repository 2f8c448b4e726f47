#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "app/FontLibrary.h"
#include "runtime/Log.h"

namespace {

// Letters the text font lacks (the new-best mark is Chinese) come from the fallback font;
// everything else keeps the text font.
TEST(FontLibrary, TextTheTextFontCannotDrawUsesTheFallback) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        rt::Log log;
        myrmica::app::FontLibrary fonts(myrmica::app::FontLibrary::SearchDirs({}), log);
        TTF_Font* text = fonts.Text(32, false);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(fonts.TextFor("Score: 420", 32, false), text);
        EXPECT_EQ(fonts.TextFor("Königin, reina", 32, false), text);
        TTF_Font* chinese = fonts.TextFor("新最高分 !", 32, false);
        ASSERT_NE(chinese, nullptr);
        EXPECT_NE(chinese, text);
        EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, U'新'));
    }
    TTF_Quit();
}

} // namespace
