#!/bin/sh
# mesure.sh VERBULE OUTDIR | mesure.sh --compare OUTDIR_A OUTDIR_B (see mesure.py)
exec python3 "$(dirname "$0")/mesure.py" "$@"
