#pragma once

// The faults the preloaded library injects, each off until the test sets its environment variable.
namespace FileFaultVariables {

// fdatasync and fsync fail with EIO for the files of this folder.
inline constexpr char syncFailsIn[] = "KESTREL_FAIL_SYNC_IN";
// close fails with ENOSPC for the files of this folder, after closing them, as a network share reports a
// full disk or quota.
inline constexpr char closeFailsIn[] = "KESTREL_FAIL_CLOSE_IN";
// Opening this path first moves the file named by swapIn onto it, as another program could between a
// check of the path and its open.
inline constexpr char swapOnOpen[] = "KESTREL_SWAP_ON_OPEN";
inline constexpr char swapIn[] = "KESTREL_SWAP_IN";
// Reading the file at this path first empties it, as another program could after its size was taken.
inline constexpr char shrinkOnRead[] = "KESTREL_SHRINK_ON_READ";
// A symbol of the library, there only while it is loaded.
inline constexpr char loadedMarker[] = "kestrelFileFaultsLoaded";

} // namespace FileFaultVariables
