// A target needs one source file to own a precompiled header.
