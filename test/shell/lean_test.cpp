// The window's own font configuration.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "linux/lean_gtk.h"

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The first family of `p` (after configuration, or of a match).
std::string first_family(FcPattern* p) {
    FcChar8* family = nullptr;
    return FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch ? reinterpret_cast<char*>(family) : "";
}

struct Resolved {
    std::string configured;  // first family once the configuration has run
    std::string matched;     // family of the font found
};

Resolved resolve(FcConfig* config, const char* family, int weight) {
    Pattern p(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(p.get(), FC_WEIGHT, weight);
    FcConfigSubstitute(config, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    FcResult result;
    Pattern match(FcFontMatch(config, p.get(), &result), FcPatternDestroy);
    return {first_family(p.get()), match ? first_family(match.get()) : ""};
}

// The web view takes a family only when the font found bears the name the configuration put
// first; any other is skipped for the next family of the stack. The first families of the style
// sheet's stacks must be taken at once, as the fonts the generic families give.
TEST(AppFonts, FirstFamiliesOfTheStacksResolveAtOnceToWhatTheGenericFamiliesGive) {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    ASSERT_TRUE(FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(BREVANTA_FONTS_CONF), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config.get()));
    for (auto [first, generic] : {std::pair{"Segoe UI", "sans-serif"}, std::pair{"Cascadia Mono", "monospace"}}) {
        for (int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_SEMIBOLD, FC_WEIGHT_BOLD}) {
            const Resolved named = resolve(config.get(), first, weight);
            EXPECT_EQ(named.configured, named.matched) << first << " is skipped at weight " << weight;
            EXPECT_EQ(named.matched, resolve(config.get(), generic, weight).matched) << first << " looks different";
        }
    }
    // Every other family is left as the system has it.
    const Resolved other = resolve(config.get(), "Consolas", FC_WEIGHT_REGULAR);
    EXPECT_EQ(other.configured, "Consolas");
}

TEST(AppFonts, TheFileBesideTheExecutableIsUsedUnlessTheUserChoseOne) {
    g_unsetenv("FONTCONFIG_FILE");
    brevanta::use_app_fonts();
    const char* chosen = g_getenv("FONTCONFIG_FILE");
    ASSERT_NE(chosen, nullptr);
    g_autofree char* name = g_path_get_basename(chosen);
    EXPECT_STREQ(name, "fonts.conf");
    EXPECT_TRUE(g_file_test(chosen, G_FILE_TEST_IS_REGULAR));

    g_setenv("FONTCONFIG_FILE", "/somewhere/own.conf", TRUE);
    brevanta::use_app_fonts();
    EXPECT_STREQ(g_getenv("FONTCONFIG_FILE"), "/somewhere/own.conf");
    g_unsetenv("FONTCONFIG_FILE");
}

}  // namespace
