#!/bin/sh
# The packages' strip: also drops the compiler's .comment and .note sections, as
# Debian's own package tools do.
exec strip --remove-section=.comment --remove-section=.note "$@"
