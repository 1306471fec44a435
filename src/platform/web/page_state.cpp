/*
 * Holds the one Page object; a reset assigns it fresh defaults.
 */
#include "platform/web/page_state.h"

PageState Page;

void ResetPage() { Page = PageState(); }
