#pragma once
// The driver's own sample: two small scenes that answer to every input command, for scripts that try the driver out
// (`drive --sample`) when no game is built in.
//
// "sample": a "Count" button that counts taps in "Taps: N"; a "Later" button after which "Arrived" shows one second
// later; a square that says "Dragged" once dragged; a name field whose text is greeted as "Hello, NAME"; a "Next"
// button to "sample.second". "sample.second" shows "Second screen" and "The back key returns", and the back key returns
// to "sample".

namespace ost::platform {
class Platform;
}

namespace ost::drive {

inline constexpr const char* kSampleScene = "sample";
inline constexpr const char* kSecondSampleScene = "sample.second";

/// Defines both scenes in the platform's scene manager.
void defineSampleScenes(platform::Platform& platform);

}  // namespace ost::drive
