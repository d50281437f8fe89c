// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Mid grey, unlike each colour the tags below set, so a piece that still carries it shows that no
// colour tag was in force there.
const Color kBase{0.5f, 0.5f, 0.5f, 1};

// The base size of 40 is what relative sizes work from: 150% gives 60 and 2em gives 80.
std::vector<RichPiece> P(std::string_view text, bool rich = true) { return RichText::Parse(text, rich, kBase, 40); }

// What a reader sees, in the text component's terms.
std::string Visible(const std::vector<RichPiece>& pieces) {
    std::string out;
    // A sprite counts as one placeholder character and a line break as a newline, so the result
    // can be compared with VisibleText() string for string.
    for (const auto& p : pieces) {
        if (p.kind == RichPiece::Kind::Text) out += p.text;
        else if (p.kind == RichPiece::Kind::Sprite) out += "\xEF\xBF\xBC";
        else out += "\n";
    }
    return out;
}

}  // namespace

TEST(RichTextTest, CoinLabelWithSpacedColourTagAndInlineSprite) {
    // The spaces around the equals sign must not spoil the tag. The blank after the closing tag
    // becomes a piece of its own because its colour is back to the base.
    auto p = P("<color = yellow>250</color> <sprite=0>");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, "250");
    EXPECT_EQ(p[0].style.color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(p[1].text, " ");
    EXPECT_EQ(p[1].style.color, kBase);
    EXPECT_EQ(p[2].kind, RichPiece::Kind::Sprite);
    EXPECT_EQ(p[2].spriteIndex, 0);

    auto gem = P("5 <sprite=1> <sprite name=\"gem_big\"> <sprite name=coin>");
    // Covers an index, a quoted name and a bare name. The pointers collected below point into gem,
    // so gem must not change while they are used.
    std::vector<const RichPiece*> sprites;
    for (auto& q : gem)
        if (q.kind == RichPiece::Kind::Sprite) sprites.push_back(&q);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->spriteIndex, 1);
    EXPECT_EQ(sprites[1]->text, "gem_big");
    EXPECT_EQ(sprites[2]->text, "coin");
}

TEST(RichTextTest, ColourFormsAndNestedSizesPopInOrder) {
    Color c;
    EXPECT_TRUE(RichText::ParseColor("#5ec277", c));
    EXPECT_NEAR(c.r, 0x5e / 255.0f, 1e-5f);
    EXPECT_TRUE(RichText::ParseColor("#00fff680", c));
    EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-5f);
    EXPECT_TRUE(RichText::ParseColor("#f00", c));
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(RichText::ParseColor("GREEN", c));
    // Five hex digits match none of the lengths accepted above: three, six or eight.
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("mauvish", c));

    auto p = P("<size=70><color=green>+5</color></size>\n100");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, "+5");
    EXPECT_FLOAT_EQ(p[0].style.size, 70);
    EXPECT_EQ(p[0].style.color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(p[1].kind, RichPiece::Kind::LineBreak);
    EXPECT_EQ(p[2].text, "100");
    EXPECT_FLOAT_EQ(p[2].style.size, 40);
    EXPECT_EQ(p[2].style.color, kBase);

    // Sizes nest: 150% of 40 is 60, and -10 is taken from that 60, giving 50. Two closers restore
    // 40, so 2em gives 80.
    auto rel = P("<size=150%>a<size=-10>b</size></size><size=2em>c</size>");
    EXPECT_FLOAT_EQ(rel[0].style.size, 60);
    EXPECT_FLOAT_EQ(rel[1].style.size, 50);
    EXPECT_FLOAT_EQ(rel[2].style.size, 80);
}

TEST(RichTextTest, StatRowsAlignPerLineAndShareARow) {
    // The line height in force at the break is stored on the break itself; 0.01 pixels leaves both
    // texts on practically one row. The last tag has no text after it and adds no piece.
    auto p = P("<align=left>HP<line-height=0.01>\n<align=right><color=#ffd2ab>1200<line-height=1em>");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, "HP");
    EXPECT_EQ(p[0].align, RichPiece::Align::Left);
    EXPECT_EQ(p[1].kind, RichPiece::Kind::LineBreak);
    EXPECT_EQ(p[1].lineHeight.unit, RichLineHeight::Unit::Pixels);
    EXPECT_FLOAT_EQ(p[1].lineHeight.value, 0.01f);
    EXPECT_EQ(p[2].text, "1200");
    EXPECT_EQ(p[2].align, RichPiece::Align::Right);
}

TEST(RichTextTest, HidesTheSameTagsAsTheTextComponent) {
    Runtime rt;
    Text* t = GameObject::Create("T")->AddComponent<Text>();
    const char* samples[] = {
        "plain text",
        "<b>bold</b> and <i>slanted</i>",
        "Watch <color=green>1</color>/3",
        "<unknown=tag>hidden</unknown>",
        "a < b and c > d",
        "</color>stray closer",
        "<sprite=0><sprite name=gem>",
        "<#ff0000>red",
        "line one\nline two",
        "Vi\xE1\xBB\x87t Nam <color=#5ec277>12</color><color=#FFFFFF>/20",
    };
    // The table holds no expected strings: the test demands that the two readers agree, also on
    // unknown tags, stray closers and a bare "<".
    for (const char* s : samples) {
        t->SetText(s);
        EXPECT_EQ(Visible(P(s)), t->VisibleText()) << s;
    }
    // Without rich text every tag stays as written.
    auto raw = P("<color=red>x</color>", false);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].text, "<color=red>x</color>");
}

#endif  // OMBRELUX_HAS_WINDOW
