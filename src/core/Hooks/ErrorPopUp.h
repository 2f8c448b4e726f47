#pragma once

namespace myrmica {

// The error pop-up (ErrorPopUpControl) that tells the player why an order was refused.
class ErrorPopUp {
public:
    virtual ~ErrorPopUp() = default;
    virtual void ShowErrorMessage(int type) = 0;
};

} // namespace myrmica
