// Linux has no System Integrity Protection: nothing to report.
int main()
{
    return 1;
}
