// The key map. Each row is one key; its three columns are the jobs of its white, orange and
// purple labels. A job is a short list of bindings, tried in order: a binding names the
// prefixes it applies under, the handler, and how the key ends. To find what a key does,
// find its row.
#include "engine/key_map.h"

#include "engine/business_keys.h"
#include "engine/calculator.h"
#include "engine/cash_flow_keys.h"
#include "engine/core_keys.h"
#include "engine/rate_conversion_keys.h"
#include "engine/stat_keys.h"
#include "engine/tvm_keys.h"

namespace zantor {
namespace {

constexpr KeyEnd kClose = KeyEnd::kClosingStep;
constexpr KeyEnd kKeep = KeyEnd::kNoClosingStep;
constexpr KeyEnd kItself = KeyEnd::kHandlerDecides;
// The key shows a tag (C-FLOW or AMORT) that stays; the shift's annunciators go out.
constexpr KeyEnd kTags = KeyEnd::kTagsStay;
// "Now": the shift ends at once, not at the key's release.
constexpr KeyEnd kTagsNow = KeyEnd::kTagsStayShiftOut;
constexpr KeyEnd kCloseNow = KeyEnd::kClosingStepShiftOut;

constexpr PrefixSet kSto = prefixSet(PrefixMode::kSto);
constexpr PrefixSet kRcl = prefixSet(PrefixMode::kRcl);
constexpr PrefixSet kDisp = prefixSet(PrefixMode::kDisp);
constexpr PrefixSet kStoCashFlow = prefixSet(PrefixMode::kStoCashFlow);
constexpr PrefixSet kRclCashFlow = prefixSet(PrefixMode::kRclCashFlow);
constexpr PrefixSet kNoneOrRcl = prefixSet(PrefixMode::kNone) | kRcl;

// --- Handlers made from a shared one ---

void nothing(Calculator&) {}

// A handler that takes the key's digit or operation.
template <auto Handler, auto Argument>
void with(Calculator& calc) {
    Handler(calc, Argument);
}

bool amortStepShows(const Calculator& calc) {
    return calc.display->amortStep > 0;
}

// --- Jobs ---

// A job of one handler under every prefix.
template <KeyHandler Handler, KeyEnd End = kClose>
constexpr std::array<KeyBinding, 1> only{{{kAnyPrefix, Handler, End}}};

constexpr auto kNothing = only<nothing>;

// The digit keys: under STO CFj and RCL CFj a digit of the register number; under STO, RCL
// and DISP the register or the decimals they wait for; otherwise digit entry.
template <int Digit>
constexpr std::array<KeyBinding, 5> digitKey{{
    {kCashFlowPrefixes, with<cash_flow::pressRegisterDigit, Digit>, kTagsNow},
    {kSto, with<core::pressStoDigit, Digit>, kClose},
    {kRcl, with<core::pressRclDigit, Digit>, kClose},
    {kDisp, with<core::pressDispDigit, Digit>, kClose},
    {kAnyPrefix, with<core::pressDigit, Digit>, kClose},
}};

// Under STO CFj and RCL CFj the point starts CF10 to CF14, and + and - step to the next and
// previous register, whatever the shift; otherwise the key does its usual job.
template <KeyHandler CashFlowJob, KeyEnd CashFlowEnd, KeyHandler Handler>
constexpr std::array<KeyBinding, 2> cashFlowOr{{
    {kCashFlowPrefixes, CashFlowJob, CashFlowEnd},
    {kAnyPrefix, Handler, kClose},
}};
template <KeyHandler Handler>
constexpr auto registerPointOr = cashFlowOr<cash_flow::pressRegisterPoint, kTags, Handler>;
template <KeyHandler Handler>
constexpr auto nextRegisterOr = cashFlowOr<cash_flow::pressNextRegister, kTagsNow, Handler>;
template <KeyHandler Handler>
constexpr auto previousRegisterOr = cashFlowOr<cash_flow::pressPreviousRegister, kTagsNow, Handler>;

// × and ÷: under STO the storage operator, otherwise the chain.
template <PendingOp Op>
constexpr std::array<KeyBinding, 2> operatorKey{{
    {kSto, with<core::pressStorageOperator, Op>, kClose},
    {kAnyPrefix, with<core::pressOperator, Op>, kClose},
}};
// y^x: the chain's power under every prefix.
constexpr auto kPowerJob = only<with<core::pressOperator, PendingOp::kPower>>;
// + and -: the same, but under STO CFj and RCL CFj they step the register.
template <PendingOp Op, KeyHandler Step>
constexpr std::array<KeyBinding, 3> operatorOrStep{{
    {kCashFlowPrefixes, Step, kTagsNow},
    {kSto, with<core::pressStorageOperator, Op>, kClose},
    {kAnyPrefix, with<core::pressOperator, Op>, kClose},
}};
constexpr auto kAddKey = operatorOrStep<PendingOp::kAdd, cash_flow::pressNextRegister>;
constexpr auto kSubtractKey =
    operatorOrStep<PendingOp::kSubtract, cash_flow::pressPreviousRegister>;

// =: while DISP waits it shows the significant digits, under any shift. Without shift it
// steps through the AMORT results while they show.
constexpr std::array<KeyBinding, 3> kEqualsJob{{
    {kDisp, core::pressDispEquals, kClose},
    {kAnyPrefix, tvm::pressAmortNext, kKeep, amortStepShows},
    {kAnyPrefix, core::pressEquals, kClose},
}};
template <KeyHandler Handler>
constexpr std::array<KeyBinding, 2> underDispEquals{{
    {kDisp, core::pressDispEquals, kClose},
    {kAnyPrefix, Handler, kClose},
}};

// The sums are recalled with no prefix or under RCL; under another prefix the key does
// nothing.
template <double StatRegisters::*Sum>
constexpr std::array<KeyBinding, 2> sum{{
    {kNoneOrRcl, stat::recallSum<Sum>, kClose},
    {kAnyPrefix, nothing, kClose},
}};

// CFj: under STO and RCL the register number comes next; under STO CFj the current register
// takes the value, under RCL CFj it shows; otherwise the next flow is entered. A refusal
// under STO CFj keeps the prefix, so a register number may still follow.
constexpr std::array<KeyBinding, 7> kCFjJob{{
    {kSto, cash_flow::beginStoRegister, kTags},
    {kRcl, cash_flow::beginRclRegister, kTags},
    {kStoCashFlow, cash_flow::storeCurrentFlow, kTagsNow, cash_flow::laterRegisterIsCurrent},
    {kStoCashFlow, cash_flow::refuseRegister, kTags},
    {kRclCashFlow, cash_flow::showCurrentFlow, kTagsNow},
    {kAnyPrefix, cash_flow::refuseFullFlows, kClose, cash_flow::flowsFull},
    {kAnyPrefix, cash_flow::enterNextFlow, kTagsNow},
}};

// Nj: STO Nj starts a register number as STO CFj does; RCL Nj shows the current count, RCL
// CFj Nj the current flow; otherwise it sets the current count. A count that cannot be set
// keeps STO CFj, as CFj's refusal does, and otherwise ends the key as most keys end.
constexpr std::array<KeyBinding, 6> kNjJob{{
    {kSto, cash_flow::beginStoRegister, kTags},
    {kRcl, cash_flow::showCurrentCount, kTagsNow},
    {kRclCashFlow, cash_flow::showCurrentFlow, kTagsNow},
    {kAnyPrefix, cash_flow::setFlowCount, kTagsNow, cash_flow::laterRegisterIsCurrent},
    {kStoCashFlow, cash_flow::refuseRegister, kTags},
    {kAnyPrefix, cash_flow::refuseRegister, kClose},
}};

using namespace key;

// clang-format off
constexpr KeyMapRow kRows[kKeyCount] = {
    // Key         no shift                              orange                                      purple
    {kON,          kNothing,                             only<core::pressOFF>,                       kNothing},
    {k0,           digitKey<0>,                          digitKey<0>,                                digitKey<0>},
    {kPoint,       registerPointOr<core::pressPoint>,    registerPointOr<core::pressMarks>,          registerPointOr<core::pressPoint>},
    {kEquals,      kEqualsJob,                           underDispEquals<core::pressDISP>,           underDispEquals<nothing>},
    {kAdd,         kAddKey,                              nextRegisterOr<core::pressSquare>,          nextRegisterOr<nothing>},
    {kC,           only<core::pressC, kItself>,          only<core::pressCALL>,                      only<core::pressC, kItself>},
    {k1,           digitKey<1>,                          only<core::pressExp>,                       digitKey<1>},
    {k2,           digitKey<2>,                          only<core::pressLN>,                        digitKey<2>},
    {k3,           digitKey<3>,                          only<core::pressFactorial, kItself>,        digitKey<3>},
    {kSubtract,    kSubtractKey,                         previousRegisterOr<core::pressSquareRoot>,  previousRegisterOr<nothing>},
    {kOrange,      only<core::pressOrangeShift, kKeep>,  only<core::pressOrangeShift, kKeep>,        only<core::pressOrangeShift, kKeep>},
    {k4,           digitKey<4>,                          only<stat::pressXHatR>,                     sum<&StatRegisters::statN>},
    {k5,           digitKey<5>,                          only<stat::pressYHatM>,                     sum<&StatRegisters::sumX>},
    {k6,           digitKey<6>,                          only<stat::pressXBarW>,                     sum<&StatRegisters::sumY>},
    {kMultiply,    operatorKey<PendingOp::kMultiply>,    kPowerJob,                                  kNothing},
    {kPurple,      only<core::pressPurpleShift, kKeep>,  only<core::pressPurpleShift, kKeep>,        only<core::pressPurpleShift, kKeep>},
    {k7,           digitKey<7>,                          only<stat::pressXBarYBar>,                  sum<&StatRegisters::sumX2>},
    {k8,           digitKey<8>,                          only<stat::pressSxSy>,                      sum<&StatRegisters::sumY2>},
    {k9,           digitKey<9>,                          only<stat::pressSigmaXSigmaY>,              sum<&StatRegisters::sumXY>},
    {kDivide,      operatorKey<PendingOp::kDivide>,      only<core::pressReciprocal>,                kNothing},
    {kChangeSign,  only<core::pressChangeSign>,          only<core::pressE>,                         only<core::pressChangeSign>},
    {kRCL,         only<core::pressRCL>,                 only<core::pressSTO>,                       only<core::pressRCL>},
    {kToM,         only<core::pressToM>,                 only<stat::pressCLSigma>,                   only<core::pressToM>},
    {kRM,          only<core::pressRM>,                  only<core::pressOpenParen>,                 only<core::pressRM>},
    {kMPlus,       only<core::pressMPlus>,               only<core::pressCloseParen>,                only<core::pressMPlus>},
    {kK,           only<core::pressK>,                   only<core::pressSWAP>,                      kNothing},
    {kPercent,     only<core::pressPercent>,             only<core::pressPercentChange>,             kNothing},
    {kCFj,         kCFjJob,                              kNjJob,                                     kCFjJob},
    {kSigmaPlus,   only<stat::pressSigmaPlus>,           only<stat::pressSigmaMinus>,                only<stat::pressSigmaPlus>},
    {kBackspace,   only<core::pressBackspace>,           only<core::pressRND>,                       only<core::pressBackspace>},
    {kINPUT,       only<core::pressINPUT>,               only<core::pressINPUT>,                     only<core::pressINPUT>},
    {kMU,          only<business::pressMU>,              only<business::pressMU>,                    only<business::pressMU>},
    {kCST,         only<business::pressCST>,             only<cash_flow::pressIRRYR>,                only<business::pressCST>},
    {kPRC,         only<business::pressPRC>,             only<cash_flow::pressNPV>,                  only<business::pressPRC>},
    {kMAR,         only<business::pressMAR, kCloseNow>,  only<tvm::pressBEGEND>,                     only<business::pressMAR, kCloseNow>},
    {kN,           only<tvm::pressN>,                    only<tvm::pressXPYR>,                       only<tvm::pressN>},
    {kIYR,         only<tvm::pressIYR>,                  only<rates::pressNOM>,                      only<tvm::pressIYR>},
    {kPV,          only<tvm::pressPV>,                   only<rates::pressEFF>,                      only<tvm::pressPV>},
    {kPMT,         only<tvm::pressPMT>,                  only<tvm::pressPYR>,                        only<tvm::pressPMT>},
    {kFV,          only<tvm::pressFV>,                   only<tvm::pressAMORT, kTagsNow>,            kNothing},
};
// clang-format on

// Every row is its own key's, and every job ends with a binding under every prefix.
constexpr bool wellFormed() {
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const KeyMapRow& row = kRows[code];
        if (row.key != code) return false;
        for (const KeyJob& job : {row.plain, row.orange, row.purple}) {
            if (job.empty() || job.back().prefixes != kAnyPrefix || job.back().when != nullptr) {
                return false;
            }
            // (A handler's address is no constant under the sanitizers, so only the prefixes
            // are checked here.)
            for (const KeyBinding& binding : job) {
                if (binding.prefixes == 0) return false;
            }
        }
    }
    return true;
}
static_assert(wellFormed());

const KeyJob& jobOf(const KeyMapRow& row, ShiftState shift) {
    switch (shift) {
        case ShiftState::kOrange:
            return row.orange;
        case ShiftState::kPurple:
            return row.purple;
        case ShiftState::kNone:
            break;
    }
    return row.plain;
}

}  // namespace

std::span<const KeyMapRow, kKeyCount> keyMap() {
    return kRows;
}

const KeyBinding& findKeyBinding(const Calculator& calc, KeyCode code) {
    const KeyJob& job = jobOf(kRows[code], calc.shift);
    const PrefixSet prefix = prefixSet(calc.prefixMode);
    for (const KeyBinding& binding : job) {
        if ((binding.prefixes & prefix) == 0) continue;
        if (binding.when != nullptr && !binding.when(calc)) continue;
        return binding;
    }
    return job.back();
}

}  // namespace zantor
