/*
 * Runs the one-pass scan through ProfileScan's virtual calls.
 */
#include "files/profile_scan.h"

void ScanProfile(std::string_view text, ProfileScan& scan)
{
    ScanProfileAs(text, scan);
}
