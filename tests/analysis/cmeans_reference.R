# The memberships of an independent fuzzy c-means (e1071's cmeans), started from given centres.
# Usage: Rscript cmeans_reference.R POINTS.csv CENTRES.csv M OUT.csv
# The CSV files hold numbers only, one row per point or centre.
#
# cmeans stops when its objective no longer changes relative to itself by its tolerance; the
# objective is flat to the last bit long before the memberships settle (it changes with their
# square), so a single call ends some 1e-7 away from the fixed point. Run to convergence, it is
# called one update at a time, each from the centres the last one returned (its own updates,
# in its own arithmetic), until no membership moves by more than 1e-13.
suppressPackageStartupMessages(library(e1071))
args <- commandArgs(trailingOnly = TRUE)
points <- as.matrix(read.csv(args[1], header = FALSE))
centres <- as.matrix(read.csv(args[2], header = FALSE))
m <- as.numeric(args[3])
set.seed(1)
step <- function(centres) cmeans(points, centers = centres, m = m, iter.max = 1, dist = "euclidean",
                                 method = "cmeans")
result <- step(centres)
for (round in 1:20000) {
  following <- step(result$centers)
  change <- max(abs(following$membership - result$membership))
  result <- following
  if (change <= 1e-13) break
}
if (change > 1e-13) stop("cmeans did not settle")
write.table(format(result$membership, digits = 17), args[4], sep = ",", quote = FALSE,
            row.names = FALSE, col.names = FALSE)
