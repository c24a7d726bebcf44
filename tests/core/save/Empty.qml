import Solvira.Engine

Scene {}
