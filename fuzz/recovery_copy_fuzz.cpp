// Any byte sequence as a recovery copy: it is either refused or read whole, a copy read whole
// is written back to the same copy, and bringing its list back ends in a list or a message.

#include "core/members/member_recovery.h"
#include "fuzz_support.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<RecoveryCopy> copy = ParseRecoveryCopy(bytes);
    if (!copy) return 0;
    Require(ParseRecoveryCopy(RecoveryCopyBytes(*copy)) == copy);

    AppState state;
    RecordingMessenger messenger;
    HeadlessConfigHost host(state, messenger);
    HeadlessFileView view;
    bool restored = RestoreRecoveryCopy(*copy, state.Common, state.Configuration, state.Members,
                                        messenger, host, view);
    Require(state.Members.MemberList.size() ==
            static_cast<std::size_t>(state.Members.MemberCount) + 1);
    Require(restored ? state.Members.MemberFileName == copy->MemberFileName
                     : !messenger.Shown.empty() && state.Members.MemberFileName == "N_N");
    return 0;
}
