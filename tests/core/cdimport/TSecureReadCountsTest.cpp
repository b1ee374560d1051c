/*
 * Checks that TSecureReadCounts turns a sequence of paranoia callback events into the text of its
 * corrections. Reads, verifies and atom fixups inside reads count as no correction. Each edge
 * fixup counts as jitter, and drift, dropped and duplicated bytes each get their own count.
 */
#include "core/cdimport/TSecureReadCounts.h"

#include <gtest/gtest.h>

#include <initializer_list>

TEST(TSecureReadCounts, OnlyShiftedMatchesAndRealErrorsAreReportedAsCorrections) {
    const struct {
        std::initializer_list<paranoia_cb_mode_t> Events;
        const char* Text;
    } cases[] = {
        {{PARANOIA_CB_READ, PARANOIA_CB_VERIFY, PARANOIA_CB_FIXUP_ATOM, PARANOIA_CB_FIXUP_ATOM},
         "Secure rip: no corrections"}, // matches inside reads: a perfect disc gives these
        {{PARANOIA_CB_FIXUP_EDGE, PARANOIA_CB_FIXUP_ATOM, PARANOIA_CB_FIXUP_EDGE},
         "Secure rip: 2 jitter corrections"},
        {{PARANOIA_CB_DRIFT, PARANOIA_CB_FIXUP_DROPPED, PARANOIA_CB_FIXUP_DUPED},
         "Secure rip: 1 drift correction, 1 dropped bytes correction, 1 duplicated bytes correction"},
    };
    for (const auto& c : cases) {
        // A fresh counter for each case, so one case's counts never carry into the next.
        TSecureReadCounts counts(0, 100);
        for (const paranoia_cb_mode_t event : c.Events)
            counts.Count(10 * 1176, event);
        EXPECT_EQ(counts.CorrectionsText(), c.Text);
    }
}
