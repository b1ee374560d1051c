// Every text the dark look shows against its background, measured from the colours the program
// really paints with: 4.5:1 at least (normal text, WCAG AA).
#include "gui/controls/DarkLook.h"
#include "gui/list/RowColours.h"

#include <gtest/gtest.h>

namespace {
// The minimum contrast ratio for readable text; the outlines of selected rows use a lower bound of
// their own.
constexpr double wanted = 4.5;
} // namespace

TEST(Contrast, PaletteTextsAreReadableOnTheirBackgrounds) {
    const QPalette palette = DarkPalette();
    const struct {
        const char* Name;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Text;
        QPalette::ColorRole Background;
    } pairs[] = {
        {"window text", QPalette::Active, QPalette::WindowText, QPalette::Window},
        {"field text", QPalette::Active, QPalette::Text, QPalette::Base},
        {"placeholder", QPalette::Active, QPalette::PlaceholderText, QPalette::Base},
        {"button text", QPalette::Active, QPalette::ButtonText, QPalette::Button},
        {"selected text", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
        {"tooltip", QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase},
        {"disabled label", QPalette::Disabled, QPalette::WindowText, QPalette::Window},
        {"disabled field", QPalette::Disabled, QPalette::Text, QPalette::Base},
        {"disabled button", QPalette::Disabled, QPalette::ButtonText, QPalette::Button},
        {"disabled placeholder", QPalette::Disabled, QPalette::PlaceholderText, QPalette::Base},
    };
    for (const auto& p : pairs) {
        const double ratio = ContrastRatio(palette.color(p.Group, p.Text), palette.color(p.Group, p.Background));
        EXPECT_GE(ratio, wanted) << p.Name << ": " << ratio;
    }
}

// Normal states are checked under 2 layouts × 2 selection states. Job rows take only a status, so
// each job state is checked once.
TEST(Contrast, EveryRowStateIsReadable) {
    const TSoundStatus normalStates[] = {ssnormal, ssCdTrack, sserror, ssplaying, ssRenameTag};
    const TSoundStatus jobStates[] = {ssWaiting, ssRipping, ssNeedConvert, ssConverting, ssDone};
    for (const tListLayout& layout : {tListLayout(), tListLayout::MainWindowLayout()}) {
        for (const bool selected : {false, true}) {
            for (const TSoundStatus status : normalStates) {
                const TRowColours c = NormalRowColours(status, selected, layout);
                EXPECT_GE(ContrastRatio(c.Text, c.Background), wanted) << "text, state " << status << " selected " << selected;
                EXPECT_GE(ContrastRatio(c.Description, c.Background), wanted) << "description, state " << status << " selected " << selected;
                // Text is also measured against the Details colour, as a background it can be
                // drawn on.
                EXPECT_GE(ContrastRatio(c.Text, c.Details), wanted) << "details, state " << status << " selected " << selected;
            }
            const TRowColours rename = RenameRowColours(selected, layout);
            EXPECT_GE(ContrastRatio(rename.Text, rename.Background), wanted) << "rename row, selected " << selected;
            EXPECT_GE(ContrastRatio(rename.Text, rename.Details), wanted) << "rename row, selected " << selected;
            // A selected row must stand out from the rows around it, not only be readable.
            EXPECT_GE(ContrastRatio(QColor(layout.SelectedColor), QColor(layout.ItemColor)), 1.5);
        }
    }
    for (const TSoundStatus status : jobStates) {
        const TRowColours c = JobRowColours(status);
        EXPECT_GE(ContrastRatio(c.Text, c.Background), wanted) << "job state " << status;
    }
}

// Black on white gives the maximum of 21 and a colour against itself gives 1. Grey 0x77 on white
// comes to about 4.48, just under 4.5, so it would fail the text checks above.
TEST(Contrast, RatioFollowsTheDefinition) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::red, Qt::red), 1.0, 1e-9);
}
