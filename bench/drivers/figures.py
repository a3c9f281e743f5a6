"""What the drivers share: their common flags and how a figure's runs are printed."""
import argparse
import statistics


def parser(description, runs):
    """The program to run and how many counted runs."""
    made = argparse.ArgumentParser(description=description)
    made.add_argument("program", help="the built quillmoor")
    made.add_argument("--runs", type=int, default=runs)
    return made


def spread(values, unit, digits):
    """min, median and max of `values`, as the bench README quotes them."""
    values = sorted(values)
    return (f"min {values[0]:.{digits}f} {unit}  median {statistics.median(values):.{digits}f} "
            f"{unit}  max {values[-1]:.{digits}f} {unit}")
