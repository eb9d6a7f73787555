#pragma once

#include <CloudLinkKit.h>

// The program's side of the cloud library: the object whose callbacks the library calls.
class CloudCallback : public CloudLinkKit
{
public:
    CloudCallback() = default;
    ~CloudCallback() override = default;
};
